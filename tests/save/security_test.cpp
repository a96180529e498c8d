/*
 * Covers the cipher, Base64 and the password file from the inside out. Text keys are fitted to a
 * fixed length, the cipher works on whole blocks, and the password that encrypts a save is itself
 * stored encrypted under the database's id.
 */
#include "engine/core/settings.h"
#include "save/damaged_data_error.h"
#include "save/security/base64.h"
#include "save/security/sg_pass_manager.h"
#include "save_test.h"

namespace bonko {
namespace {

using namespace SGAesEncrypt;

TEST_F(SaveTest, KeysAreFittedOrRefused)
{
    // 32 bytes: a character outside ASCII becomes a question mark, spaces fill the rest, and what
    // follows byte 32 is ignored.
    const std::string full = "k?" + std::string(30, ' ');
    EXPECT_EQ(GetKeyBytes("kế").bytes(), GetKeyBytes(full + "ignored").bytes());
    EXPECT_THROW_MESSAGE(GetKeyBytes(""), "Key cannot null or empty");
    const std::array<std::uint8_t, 31> tooShort{};
    EXPECT_THROW_MESSAGE(CipherKey{tooShort}, "Key must have a length of 32");
}

TEST_F(SaveTest, TheCipherPadsWholeBlocksAndNoticesDamage)
{
    // Even empty input is padded to one full block. The string functions below pass empty text
    // through instead, while DecryptBytes refuses it.
    EXPECT_EQ(EncryptBytes("", "key").size(), 16u);
    EXPECT_EQ(EncryptString("", "key") + EncryptStringToBytes("", "key") + DecryptString("", "key"), "");
    EXPECT_THROW_MESSAGE(DecryptBytes("", "key"), "CipherBytes null!");
    // The number is encrypted as four bytes, lowest first.
    EXPECT_EQ(EncryptInt(1, "key"), EncryptBytes(std::string("\1\0\0\0", 4), "key"));
    EXPECT_EQ(DecryptInt(EncryptInt(-123456, "key"), "key"), -123456);
    EXPECT_THROW(DecryptBytes(EncryptBytes("text", "key"), "other key"), DamagedDataError);
    EXPECT_THROW(DecryptBytes("short", "key"), DamagedDataError);

    EXPECT_EQ(ToBase64("ab"), "YWI=");
    EXPECT_EQ(FromBase64("YQ\n==") + FromBase64("YWI=") + FromBase64("YWJj"), "aababc");
    // Missing padding, a lone character, data after the padding, and a character outside the
    // alphabet.
    for (const char* bad : {"YQ", "Y===", "YQ==YQ==", "Y*I="})
        EXPECT_THROW(FromBase64(bad), DamagedDataError) << bad;
}

TEST_F(SaveTest, APasswordIsMadeOnceAndKeptEncrypted)
{
    const Path file = folder / "dbp.dat";
    const std::string password = SgPassManager::GetOrCreateDbPassInFile(file, "0");
    EXPECT_THAT(password, testing::MatchesRegex("[a-zA-Z0-9!@#$%^&*()]{32}"));
    // 32 characters are padded to 48 bytes, which take 64 characters in Base64.
    EXPECT_EQ(ReadFile(file).size(), 64u);
    EXPECT_EQ(SgPassManager::GetOrCreateDbPassInFile(file, "0"), password);
    EXPECT_THROW(SgPassManager::GetOrCreateDbPassInFile(file, "1"), DamagedDataError);

    // A blank file counts as having no password, so a new one is made rather than an error raised.
    WriteFileAtomically(file, " \n");
    EXPECT_NE(SgPassManager::GetOrCreateDbPassInFile(file, "0"), password);
    EXPECT_THROW_MESSAGE(SgPassManager::GetOrCreateDbPassInFile("", "0"), "File path cannot empty!");
    EXPECT_THROW_MESSAGE(SgPassManager::GetOrCreateDbPassInFile("no-folder.dat", "0"), "Directory path cannot empty!");

    const std::string stored = SgPassManager::GetOrCreateDbPassInPlayerPref("0");
    Restart();
    EXPECT_EQ(SgPassManager::GetOrCreateDbPassInPlayerPref("0"), stored);
}

TEST_F(SaveTest, AnEmptyVectorFailsTheOpeningAndCostsNothing)
{
    Open()["a"].SetInt(1);
    Restart();
    Settings::Overlay(Json::Parse(R"({"save":{"iv":""}})", "test"));
    EXPECT_THROW_MESSAGE(Open(), "Default IV không được để trống");
    // Drops the overlay. The same opening then succeeds and finds the old value.
    Restart();
    EXPECT_EQ(Open()["a"].GetInt(), 1);
}

}
}
