/*
 * Tests the service that gives each object node its own file: db.dat holds the top level,
 * n.<id>.dat a node, and dbp.dat the password. Most tests move the writer by hand with Tick, so
 * that they can say at which tick a file must appear. Others force a flush, a close, a pause or a
 * failed write and then read the folder through Files and TextOf.
 */
#include "base/task.h"
#include "engine/core/application.h"
#include "reactive/vorlan_rx.h"
#include "save/security/sg_pass_manager.h"
#include "save_test.h"

#include <csignal>
#include <set>

#include <sys/resource.h>

namespace bonko {
namespace {

namespace fs = std::filesystem;

class FileSplitTest : public SaveTest {
protected:
    using Names = std::set<std::string>;

    Names Files() const
    {
        // The set makes comparisons independent of directory order, and a draft left behind would
        // show up in it.
        Names names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename());
        return names;
    }

    std::string TextOf(const std::string& name) const
    {
        // The password is created if missing, so call this only once the database has made its
        // own.
        return SGAesEncrypt::DecryptBytesToString(ReadFile(folder / name),
                                                  SgPassManager::GetOrCreateDbPassInFile(folder / "dbp.dat", "0"));
    }

    /// A folder in the place of the draft stops even the superuser from writing the file.
    void RefuseWrites(const std::string& name) const { fs::create_directories(folder / (name + ".tmp")); }
    void AllowWrites(const std::string& name) const { fs::remove(folder / (name + ".tmp")); }
};

// The fixture was encrypted by other means than this code. If this fails, players' saves no longer open.
TEST_F(FileSplitTest, ReadsAndWritesThePinnedSaveByteForByte)
{
    const Path pinned = Fixture("save/db.0");
    fs::create_directories(folder);
    // Only the password is copied. Equal text under an equal password encrypts to equal bytes,
    // which makes the comparison with the fixture possible.
    fs::copy(pinned / "dbp.dat", folder);
    {
        const Database db = Open();
        // The order of these writes matters: openGame must be reached first to get id 101, and
        // kinds then gets 102. The children must also appear in the order of the pinned text.
        db["openGame"]["numberOfTimeOpenGame"].SetInt(3);
        const SGNode kinds = db["kinds"];
        kinds["tiếng \"Việt\"\n"].SetString("a\\b\x01");
        kinds["float"].SetFloat(0.1f);
        kinds["long"].SetLong(1'000'000'000'000'000'001);
        kinds["decimal"].SetDecimal(Decimal(-1250, 2));
        kinds["bool"].SetBool(true);
        kinds["big"].SetBigInt(-BigInteger::Pow(10, 20));
        kinds.AddChild();
    }
    EXPECT_EQ(Files(), Names({"db.dat", "dbp.dat", "n.101.dat", "n.102.dat"}));
    for (const std::string& name : Files())
        EXPECT_EQ(ReadFile(folder / name), ReadFile(pinned / name)) << name;

    const SGNode kinds = Open()["kinds"];
    EXPECT_EQ(kinds["tiếng \"Việt\"\n"].GetString(), "a\\b\x01");
    EXPECT_EQ(kinds["float"].GetFloat(), 0.1f);
    // The value set above ended in 1. The stored form does not keep that last digit.
    EXPECT_EQ(kinds["long"].GetLong(), 1'000'000'000'000'000'000);
    EXPECT_EQ(kinds.AddChild().Key(), "1");
    // Undoes the AddChild, key sequence included, so that the export can equal the text on disk.
    kinds.DeleteChild("1");
    kinds.SetChildKeySeq(0);
    EXPECT_EQ(kinds.ToJson(), TextOf("n.102.dat"));
}

TEST_F(FileSplitTest, WritesAtTheSecondQuietTickOrEverySixthBusyOne)
{
    const Database db = Open();
    db["a"]["b"].SetInt(0);
    Tick(db);
    EXPECT_EQ(Files(), Names({"dbp.dat"}));
    Tick(db);
    EXPECT_EQ(Files(), Names({"db.dat", "dbp.dat", "n.101.dat"}));

    std::vector<int> passes;
    for (int tick = 1; tick <= 13; ++tick) {
        // A change before each tick keeps the writer from ever seeing a quiet one.
        db["a"]["b"].SetInt(tick);
        Tick(db);
        if (!db.HasChangesNeedWriteToStorage())
            passes.push_back(tick);
    }
    EXPECT_EQ(passes, std::vector({6, 12}));

    // This node is created and deleted between two writes, so no file for it may appear, while the
    // file of "a" must go.
    db["a"]["neverWritten"]["c"];
    db.DeleteChild("a");
    Tick(db, 2);
    EXPECT_EQ(Files(), Names({"db.dat", "dbp.dat"}));
}

TEST_F(FileSplitTest, PauseAndQuitWriteAtOnce)
{
    VorlanRx::AutoInitialize();
    const Database db = Open();
    db["a"].SetInt(1);
    Application::SetPaused(true);
    EXPECT_FALSE(db.HasChangesNeedWriteToStorage());

    // Changed while paused. Resuming must not write it; the restart must.
    db["a"].SetInt(2);
    Application::SetPaused(false);
    EXPECT_TRUE(db.HasChangesNeedWriteToStorage());
    Restart();
    EXPECT_THAT(TextOf("db.dat"), testing::HasSubstr("\"val\":2"));
}

TEST_F(FileSplitTest, AFailedWriteIsLoggedOnceKeepsTheOldBytesAndIsRetried)
{
    const Database db = Open();
    // "a" gets id 101 and "b" 102, so the refusal below hits "b" alone.
    db["a"]["x"].SetInt(1);
    db["b"]["x"].SetInt(1);
    db.SaveAllChangesImmediately();

    RefuseWrites("n.102.dat");
    for (const int value : {2, 3}) {
        db["a"]["x"].SetInt(value);
        db["b"]["x"].SetInt(value);
        Tick(db, 100);
    }
    // Two hundred ticks over two changes still give a single log entry.
    EXPECT_EQ(log.TakeErrors("n.102.dat"), 1);
    EXPECT_TRUE(db.HasChangesNeedWriteToStorage());
    EXPECT_THAT(TextOf("n.101.dat"), testing::HasSubstr("\"val\":3"));
    EXPECT_THAT(TextOf("n.102.dat"), testing::HasSubstr("\"val\":1"));

    AllowWrites("n.102.dat");
    // No new change is made, so the pending one must be retried within these ticks.
    Tick(db, 30);
    EXPECT_THAT(TextOf("n.102.dat"), testing::HasSubstr("\"val\":3"));
    EXPECT_FALSE(db.HasChangesNeedWriteToStorage());
}

TEST_F(FileSplitTest, ADiskThatFillsInMidWriteLeavesTheOldFileWhole)
{
    const Database db = Open();
    db["a"].SetString("old");
    db.SaveAllChangesImmediately();

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Files may not grow past 32 bytes, less than the encrypted document needs. Keeping the hard
    // limit allows the soft one to be raised again.
    const rlimit nearlyFull{32, usual.rlim_max};
    // By default the signal for exceeding the limit ends the process. Ignored, it lets the write
    // fail with an error instead.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    db["a"].SetString("new");
    db.CloseDatabase();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_EQ(log.TakeErrors("db.dat"), 1);
    // The failed draft must be gone as well.
    EXPECT_EQ(Files(), Names({"db.dat", "dbp.dat"}));
    EXPECT_EQ(Open()["a"].GetString(), "old");
}

TEST_F(FileSplitTest, NoNodeIdReachesTheDiskBeforeItsSequence)
{
    const Database db = Open();
    // db.dat records the last id issued. If n.101.dat reached the disk without it, a crash could
    // lead to 101 being issued twice, so blocking db.dat must hold the node back too.
    RefuseWrites("db.dat");
    db["a"]["x"].SetInt(1);
    db.SaveAllChangesImmediately();
    EXPECT_EQ(log.TakeErrors("db.dat"), 1);
    EXPECT_FALSE(fs::exists(folder / "n.101.dat"));

    AllowWrites("db.dat");
    db.CloseDatabase();
    EXPECT_EQ(Open()["a"]["x"].GetInt(), 1);
}

TEST_F(FileSplitTest, AFlushThatRacesTheWriterLeavesItsOwnValueOnTheDisk)
{
    const Database db = Open();
    std::atomic<bool> done = false;
    const auto writer = Task<>::Run([&] {
        while (!done)
            Tick(db);
    });
    for (int value = 0; value < 60; ++value) {
        // The -1 and the yield give the racing writer an older value to pick up, which must not
        // land after the flush.
        db["a"]["x"].SetInt(-1);
        std::this_thread::yield();
        db["a"]["x"].SetInt(value);
        db.SaveAllChangesImmediately();
        // The doubled brace prints as one and closes the value, so 5 cannot match 59.
        EXPECT_THAT(TextOf("n.101.dat"), testing::HasSubstr(fmt::format("\"val\":{}}}", value)));
    }
    done = true;
    // The task uses locals by reference, so it must end before they do.
    writer.Wait();
}

TEST_F(FileSplitTest, ClosingUnderTheLockDoesNotWaitForTheWriterThatWantsIt)
{
    const Database db = Open(WriterMode::Background);
    const std::scoped_lock lock(db.databaseLock());
    db["a"].SetInt(1);
    // Waits until a pass is under way. That pass wants the lock held here, so a close that waited
    // for it would never return.
    while (!db.IsStorageServiceHasRunningProcess())
        std::this_thread::yield();
    db.CloseDatabase();
    EXPECT_EQ(Open()["a"].GetInt(), 1);
}

}
}
