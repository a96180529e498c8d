/*
 * Breaks the files of a pinned save one at a time and checks what the next opening makes of them.
 * A test restores the fixture, damages or removes one file, then lets ExpectRecovery open, write
 * and reopen the database while it compares the bytes on disk and the errors logged. Unreadable
 * content costs data but no old bytes, whereas a file that the system cannot read at all makes the
 * opening throw.
 */
#include "save/security/sg_pass_manager.h"
#include "save_test.h"

#include <fstream>

namespace bonko {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPasswordLost = "Get DB Pass Error -> Delete database and re-create";

class DamageTest : public SaveTest {
protected:
    void RestorePinnedSave() const
    {
        // Removing the parent also clears copies such as damaged-1.db.0 that an earlier case left
        // beside the folder.
        fs::remove_all(folder.parent_path());
        fs::create_directories(folder);
        fs::copy(Fixture("save/db.0"), folder);
    }

    void Overwrite(const std::string& name, std::string_view bytes) const
    {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }

    std::vector<std::string> ContentsOfEveryFile() const
    {
        // Starts at the parent, so a file counts as kept if its bytes turn up under another folder
        // or name. Empty files hold nothing to lose.
        std::vector<std::string> contents;
        for (const auto& entry : fs::recursive_directory_iterator(folder.parent_path())) {
            if (entry.is_regular_file() && entry.file_size() > 0)
                contents.push_back(ReadFile(entry.path()));
        }
        return contents;
    }

    /// A launch that finds `name` unusable starts that much afresh, saves again, and destroys nothing unreadable.
    void ExpectRecovery(const std::string& name, bool logged)
    {
        // True for db.dat and dbp.dat: without either, the whole tree starts afresh and "bool"
        // reads false. Losing n.101.dat costs openGame alone, so "bool" stays true.
        const bool wholeSave = name.starts_with("db");
        std::vector<std::string> precious = ContentsOfEveryFile();
        {
            const Database db = Open();
            EXPECT_EQ(db["kinds"]["bool"].GetBool(), !wholeSave);
            EXPECT_EQ(db["openGame"].ChildCount(), 0);
            db["openGame"]["again"].SetInt(1);
        }
        EXPECT_THAT(ContentsOfEveryFile(), testing::IsSupersetOf(precious));
        // Errors are taken before the reopening, so the count of 0 below covers the reopening
        // alone.
        EXPECT_EQ(log.TakeErrors() > 0, logged);
        EXPECT_EQ(Open()["openGame"]["again"].GetInt(), 1);
        EXPECT_EQ(log.TakeErrors(), 0);
    }
};

TEST_F(DamageTest, CutFlippedEmptyAndMissingFilesOfEachKindAreSurvived)
{
    for (const std::string name : {"db.dat", "n.101.dat", "dbp.dat"}) {
        const std::string sound = ReadFile(Fixture("save/db.0") / name);
        // In the encrypted documents 16 bytes are one whole cipher block and 21 leave a partial
        // one, so a plausible length must not be enough to pass.
        std::vector<std::string> damaged = {sound.substr(0, 16), sound.substr(0, 21),
                                            sound.substr(0, sound.size() - 16)};
        // Flips the lowest bit of bytes 1, 17, 33 and so on, one flip per copy.
        for (std::size_t at = 1; at < sound.size(); at += 16) {
            damaged.push_back(sound);
            damaged.back()[at] ^= 1;
        }
        for (std::size_t index = 0; index < damaged.size(); ++index) {
            SCOPED_TRACE(fmt::format("{}, damage {}", name, index));
            RestorePinnedSave();
            Overwrite(name, damaged[index]);
            ExpectRecovery(name, true);
        }
        for (const bool missing : {false, true}) {
            SCOPED_TRACE(name + (missing ? " missing" : " empty"));
            RestorePinnedSave();
            // The cast to void gives both branches of the conditional the same type, since
            // fs::remove returns a bool.
            missing ? void(fs::remove(folder / name)) : Overwrite(name, "");
            // Under a new password it is the top level that fails to decrypt.
            ExpectRecovery(name, name == "dbp.dat");
        }
    }
}

TEST_F(DamageTest, AFileThatDecryptsButDoesNotParseCountsAsDamaged)
{
    for (const std::string name : {"db.dat", "n.101.dat"}) {
        RestorePinnedSave();
        // Encrypted under the save's own password, so decryption succeeds and the parser is what
        // meets the cut text.
        Overwrite(name, SGAesEncrypt::EncryptBytes("{\"childs\":",
                                                   SgPassManager::GetOrCreateDbPassInFile(folder / "dbp.dat", "0")));
        ExpectRecovery(name, true);
    }
}

TEST_F(DamageTest, ASecondLossDoesNotReplaceTheFirstCopy)
{
    RestorePinnedSave();
    for (int loss = 0; loss < 2; ++loss) {
        Overwrite("dbp.dat", "not a password!");
        Open();
    }
    EXPECT_EQ(log.TakeErrors(kPasswordLost), 2);
    EXPECT_EQ(log.TakeErrors("Base64"), 2);
    // The first copy must still hold the pinned node file after the second loss, which gets a
    // folder of its own.
    EXPECT_TRUE(fs::exists(folder.parent_path() / "damaged-1.db.0/n.101.dat"));
    EXPECT_TRUE(fs::exists(folder.parent_path() / "damaged-2.db.0"));
}

TEST_F(DamageTest, AFileThatCannotBeReadFailsTheOpeningAndCostsNothing)
{
    for (const std::string name : {"dbp.dat", "db.dat"}) {
        RestorePinnedSave();
        fs::remove(folder / name);
        // A folder under the file's name makes the read itself fail, which must not be taken for
        // damage.
        fs::create_directory(folder / name);

        // Built by hand because Open() would throw before returning a handle to inspect.
        const Database db("0", std::make_unique<StorageService_FileSplit>());
        EXPECT_THROW(db.OpenDatabase(), std::system_error);
        EXPECT_TRUE(db.IsDatabaseClosed());
        EXPECT_EQ(ServiceOf(db).IsTaskUpdateToDiskFinished(), name == "db.dat");

        fs::remove(folder / name);
        fs::copy(Fixture("save/db.0") / name, folder);
        EXPECT_TRUE(Open()["kinds"]["bool"].GetBool());
    }
}

}
}
