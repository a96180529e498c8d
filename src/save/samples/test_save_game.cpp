/*
 * Exercises the save tree with small workloads and logs how long they take. The timed ones pass a
 * closure to one helper, which runs it between two clock readings. Work on the tree goes through
 * the default database, which is logged in on first use, and nodes are addressed by chained keys.
 * The comparison of file encodings leaves the tree aside and uses files in a temporary folder.
 */
#include "save/samples/test_save_game.h"

#include "base/log.h"
#include "base/task.h"
#include "save/save_game.h"
#include "save/security/base64.h"
#include "save/security/sg_aes_encrypt.h"

#include <chrono>

namespace bonko::inline Vorlan::inline SaveGameSystem::inline Example {
namespace {

constexpr int kDataFieldsPerLevel = 6;
constexpr int kKeysPerFile = 10;
constexpr std::size_t kSampleTextBytes = 100'000;

void Timed(std::string_view label, const std::function<void()>& operation)
{
    // The steady clock does not jump when the system time is changed. The result is cut to whole
    // milliseconds, so 0.9 ms logs as 0, and an operation that throws logs nothing.
    const auto start = std::chrono::steady_clock::now();
    operation();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    Log::Info("{}: {}", label, std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

SGNode Levels()
{
    return SaveGame::Default()["campaign_level"];
}

SGNode DataField(const SGNode& level, int field)
{
    return level[fmt::format("data_{}", field)];
}

void FillWithKeys(const SGNode& node, int count)
{
    for (int key = 0; key < count; ++key)
        node[key].SetInt(key);
}

using Coder = std::function<std::string(std::string_view)>;

// `kind` serves as both file name and label. Encoding and decoding run inside the timed closures,
// so their cost counts along with the file access; the sample text is built beforehand.
void TimeFile(std::string_view kind, const Coder& encode, const Coder& decode)
{
    const TemporaryFolder folder;
    const Path file = folder.path() / kind;
    const std::string text(kSampleTextBytes, 'x');
    Timed(fmt::format("Write {} file", kind), [&] { WriteFileAtomically(file, encode(text)); });
    Timed(fmt::format("Read {} file", kind), [&] { decode(ReadFile(file)); });
}

}

void TestSaveGame::OnFirstFrame()
{
    const SGNode node = SaveGame::Login()["cmn"]["cc"];
    node.SetInt(1);
    Log::Info("{}", node.GetInt());
}

void TestSaveGame::Login()
{
    Timed("Login time", [] { SaveGame::Login(); });
}

void TestSaveGame::Logout()
{
    SaveGame::Logout();
}

void TestSaveGame::SetLevels(int count)
{
    Timed(fmt::format("Set {} level", count), [&] {
        for (int number = 1; number <= count; ++number) {
            const SGNode level = Levels()[number];
            // Level 7 gets 7 % 3 + 1 = 2 stars, and its `data_3` gets 7 * 3 = 21. The stars stay
            // within 1 to 3.
            level["starReached"].SetInt(number % 3 + 1);
            level["isCompleted"].SetBool(true);
            for (int field = 1; field <= kDataFieldsPerLevel; ++field)
                DataField(level, field).SetInt(number * field);
        }
    });
}

void TestSaveGame::GetLevels(int count)
{
    Timed(fmt::format("Get {} level", count), [&] {
        for (int number = 1; number <= count; ++number) {
            const SGNode level = Levels()[number];
            level["starReached"].GetInt();
            level["isCompleted"].GetBool();
            for (int field = 1; field <= kDataFieldsPerLevel; ++field)
                DataField(level, field).GetInt();
        }
    });
}

void TestSaveGame::InitializeLevels()
{
    // The label with its child count is built before the clock starts, so counting is not part of
    // the time.
    Timed(fmt::format("Initialize {} level", Levels().ChildCount()), [] { Levels().InitializeAllChild(); });
}

void TestSaveGame::SaveKeysInOneFile(int thousands)
{
    Timed(fmt::format("Save {}k key trong 1 file", thousands), [&] {
        FillWithKeys(SaveGame::Default()["oneFile"], thousands * 1000);
        SaveGame::Default().SaveAllChangesImmediately();
    });
}

void TestSaveGame::SaveKeysInManyFiles(int thousands)
{
    // For 100 thousand keys this is 100,000 / 10 = 10,000 files, shown as 10k. Dividing by 1000.0
    // keeps the fraction: 1 thousand keys make 100 files, shown as 0.1k.
    const int files = thousands * 1000 / kKeysPerFile;
    Timed(fmt::format("Save {}k key trong {}k file", thousands, files / 1000.0), [&] {
        for (int file = 0; file < files; ++file)
            FillWithKeys(SaveGame::Default()["manyFiles"][file], kKeysPerFile);
        SaveGame::Default().SaveAllChangesImmediately();
    });
}

void TestSaveGame::GrowBigValue()
{
    const SGNode counter = SaveGame::Default()["bigValue"];
    Timed("Grow big value", [&] { counter.SetBigInt(counter.GetBigInt(1) * 1000); });
    Log::Info("{}", counter.GetBigInt().ToString());
}

void TestSaveGame::WriteFromTwoTasks(int countEach)
{
    // The node is looked up here, on the calling thread, because `SaveGame` is for the main thread
    // only; the tasks use just their copies of the handle.
    const auto append = [countEach, list = SaveGame::Default()["twoTasks"]] {
        for (int value = 0; value < countEach; ++value)
            list.AddChildValue(value);
    };
    Timed("Write from two tasks", [&] {
        // Both tasks are created with the list, before the first wait, so they can overlap. With
        // 1000 each, 2000 values are added.
        for (const Task<>& task : {Task<>::Run(append), Task<>::Run(append)})
            task.Wait();
    });
}

void TestSaveGame::CompareFileEncodings()
{
    const CipherKey key = "sample";
    const auto copy = [](std::string_view text) { return std::string(text); };
    TimeFile("plain", copy, copy);
    TimeFile(
        "encrypted", [&](std::string_view text) { return SGAesEncrypt::EncryptStringToBytes(text, key); },
        [&](std::string_view bytes) { return SGAesEncrypt::DecryptBytesToString(bytes, key); });
    // In Base64 the 100,000 bytes grow to (100,000 + 2) / 3 * 4 = 133,336, so this file is a third
    // larger than the plain one.
    TimeFile("Base64", ToBase64, FromBase64);
}

}
