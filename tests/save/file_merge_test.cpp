/*
 * Tests the four services that keep a whole tree in one db.dat, with the password beside it in
 * dbp.dat. One test rebuilds the expected bytes of each layout by hand, others damage the files
 * and compare what is left, and the last makes a background write fail and recover. The tables
 * hold a variant's folder name and a function that opens it, so the same steps run against all
 * four.
 */
#include "base/text.h"
#include "reactive/vorlan_rx.h"
#include "save/security/base64.h"
#include "save/security/sg_pass_manager.h"
#include "save/storage/storage_service_file_merge.h"
#include "save_test.h"

namespace bonko {
namespace {

namespace fs = std::filesystem;

class FileMergeTest : public SaveTest {
protected:
    Path FileOf(const std::string& variant, const char* name = "db.dat") const
    {
        return dataFolder.path() / "SaveGame" / variant / "db.0" / name;
    }
};

TEST_F(FileMergeTest, EachVariantHasItsOwnLayoutAndPace)
{
    // The sequence is 102 although 101 is the highest id left: "gone" took 102, and deleting it
    // does not give the number back. cSeq stays at -1 because no key came from AddChild.
    const std::string top = R"({"nIdSeq":102,"cSeq":-1,"childs":{"a":{"nType":1,"nId":101}}})";
    const std::string node = R"({"cSeq":-1,"childs":{"x":{"nType":20,"val":1}}})";
    std::string password;
    // Captures the password by reference, and it is empty until the database has made one. The
    // content functions may therefore run only after it has been read below.
    const auto encrypt = [&](const std::string& text) { return SGAesEncrypt::EncryptString(text, password); };
    const auto object = [](const std::string& a, const std::string& b) {
        // Escaping the quotes is enough here because the two JSON texts contain no backslashes.
        return "{\"db\":\"" + ReplaceAll(a, "\"", "\\\"") + "\",\"n.101\":\"" + ReplaceAll(b, "\"", "\\\"") + "\"}";
    };
    // A flat list in which names and values alternate, so a sound file has an even number of
    // elements.
    const auto pairs = [](const std::string& a, const std::string& b) { return "db," + a + ",n.101," + b; };

    const struct {
        const char* variant;
        Database (*open)(WriterMode);
        std::function<std::string()> content;
        int quietTicks;
    } cases[] = {
        {"FileMerge", Open<StorageService_FileMerge>, [&] { return encrypt(object(top, node)); }, 2},
        {"FileMerge2", Open<StorageService_FileMerge2>, [&] { return pairs(encrypt(top), encrypt(node)); }, 1},
        {"FileMerge3", Open<StorageService_FileMerge3>, [&] { return encrypt(pairs(ToBase64(top), ToBase64(node))); },
         1},
        {"FileMerge4", Open<StorageService_FileMerge4>, [&] { return object(encrypt(top), encrypt(node)); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        const Database db = c.open(WriterMode::Manual);
        db["a"]["x"].SetInt(1);
        // Merely reaching for a child makes "gone" an object node and uses up an id.
        db["gone"]["x"];
        // Stops one tick short of the write. With a pace of 1 this is no tick at all.
        Tick(db, c.quietTicks - 1);
        EXPECT_FALSE(fs::exists(FileOf(c.variant)));
        Tick(db);
        EXPECT_TRUE(fs::exists(FileOf(c.variant)));

        db.DeleteChild("gone");
        db.CloseDatabase();
        password = SgPassManager::GetOrCreateDbPassInFile(FileOf(c.variant, "dbp.dat"), "0");
        EXPECT_EQ(ReadFile(FileOf(c.variant)), c.content());

        const Database reopened = c.open(WriterMode::Manual);
        // Loading all children at once is refused for these services, yet a node still loads when
        // it is reached.
        EXPECT_THROW(reopened.InitializeAllChild(), std::logic_error);
        EXPECT_EQ(reopened["a"]["x"].GetInt(), 1);
    }
}

TEST_F(FileMergeTest, DamageFailsTheOpeningAndIsLeftAlone)
{
    // Three elements cannot form pairs. The count is what gets reported, although "A" is no
    // ciphertext either.
    WriteFileAtomically(FileOf("FileMerge2"), "db,A,n.101");
    EXPECT_THROW_MESSAGE(Open<StorageService_FileMerge2>(), "Số lượng phần tử không chẵn -> check lại");
    EXPECT_EQ(ReadFile(FileOf("FileMerge2")), "db,A,n.101");
}

TEST_F(FileMergeTest, CutFlippedEmptyAndMissingFilesOfEachVariantCostNoOldBytes)
{
    const struct {
        const char* variant;
        Database (*open)(WriterMode);
    } cases[] = {
        {"FileMerge", Open<StorageService_FileMerge>},
        {"FileMerge2", Open<StorageService_FileMerge2>},
        {"FileMerge3", Open<StorageService_FileMerge3>},
        {"FileMerge4", Open<StorageService_FileMerge4>},
    };
    const auto contents = [](const Path& folder) {
        std::vector<std::string> found;
        // Does not descend or look beside the folder, so the old bytes must remain in the folder
        // itself.
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.file_size() > 0)
                found.push_back(ReadFile(entry.path()));
        }
        return found;
    };
    for (const auto& c : cases) {
        const Path sound = dataFolder.path() / c.variant;
        // The temporary handle dies at the end of this statement, and the files must be written by
        // then because the folder is moved next.
        c.open(WriterMode::Manual)["a"]["x"].SetInt(1);
        fs::rename(FileOf(c.variant).parent_path(), sound);
        for (const char* name : {"db.dat", "dbp.dat"}) {
            const std::string bytes = ReadFile(sound / name);
            // Half the file, an empty file and, as nullopt, no file.
            std::vector<std::optional<std::string>> damaged = {bytes.substr(0, bytes.size() / 2), "", std::nullopt};
            // A step of 13 shares no factor with 16, so the flips fall on different positions
            // within the cipher blocks: 0, 13, 10, 7 and so on.
            for (std::size_t at = 0; at < bytes.size(); at += 13) {
                damaged.emplace_back(bytes);
                (*damaged.back())[at] ^= 1;
            }
            for (std::size_t index = 0; index < damaged.size(); ++index) {
                SCOPED_TRACE(fmt::format("{} {}, damage {}", c.variant, name, index));
                const Path folder = FileOf(c.variant).parent_path();
                fs::remove_all(folder);
                fs::copy(sound, folder);
                // Removed in each case, so that nullopt needs nothing more and leaves the file
                // missing.
                fs::remove(folder / name);
                if (damaged[index])
                    WriteFileAtomically(folder / name, *damaged[index]);
                const std::vector<std::string> before = contents(folder);
                try {
                    const Database db = c.open(WriterMode::Manual);
                    db["a"]["x"].GetInt();
                    // Closing belongs inside the try, as it may write over the damage or refuse
                    // to.
                    db.CloseDatabase();
                } catch (const std::exception&) {
                    // Refusing a damaged save is allowed; only a crash, a hang or a loss is not.
                }
                // Checked whether or not the opening was refused.
                EXPECT_THAT(contents(folder), testing::IsSupersetOf(before));
                log.TakeErrors();
            }
        }
    }
}

TEST_F(FileMergeTest, AFailedWriteRestartsTheWriterAndLosesNothing)
{
    VorlanRx::AutoInitialize();
    const Database db = Open<StorageService_FileMerge4>(WriterMode::Background);
    // A folder in the place of the draft makes the write fail.
    fs::create_directory(FileOf("FileMerge4", "db.dat.tmp"));
    db["a"].SetInt(1);
    while (!ServiceOf(db).IsTaskUpdateToDiskFaulted())
        std::this_thread::yield();
    RunFrames();
    EXPECT_EQ(log.TakeErrors("db.dat"), 1);
    EXPECT_TRUE(log.Contains("Thread Update To Disk restart success"));
    // The folder is still in the way, and here a flush passes the failure to its caller.
    EXPECT_THROW(db.SaveAllChangesImmediately(), std::system_error);

    fs::remove(FileOf("FileMerge4", "db.dat.tmp"));
    // The restarted writer must retry without a new change. The loop has no limit, so a writer
    // that never comes back shows as a hang.
    while (!fs::exists(FileOf("FileMerge4")))
        std::this_thread::yield();
    EXPECT_EQ(Open<StorageService_FileMerge4>()["a"].GetInt(), 1);
}

}
}
