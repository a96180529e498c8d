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
    const std::string top = R"({"nIdSeq":102,"cSeq":-1,"childs":{"a":{"nType":1,"nId":101}}})";
    const std::string node = R"({"cSeq":-1,"childs":{"x":{"nType":20,"val":1}}})";
    std::string password;
    const auto encrypt = [&](const std::string& text) { return SGAesEncrypt::EncryptString(text, password); };
    const auto object = [](const std::string& a, const std::string& b) {
        return "{\"db\":\"" + ReplaceAll(a, "\"", "\\\"") + "\",\"n.101\":\"" + ReplaceAll(b, "\"", "\\\"") + "\"}";
    };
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
        db["gone"]["x"];
        Tick(db, c.quietTicks - 1);
        EXPECT_FALSE(fs::exists(FileOf(c.variant)));
        Tick(db);
        EXPECT_TRUE(fs::exists(FileOf(c.variant)));

        db.DeleteChild("gone");
        db.CloseDatabase();
        password = SgPassManager::GetOrCreateDbPassInFile(FileOf(c.variant, "dbp.dat"), "0");
        EXPECT_EQ(ReadFile(FileOf(c.variant)), c.content());

        const Database reopened = c.open(WriterMode::Manual);
        EXPECT_THROW(reopened.InitializeAllChild(), std::logic_error);
        EXPECT_EQ(reopened["a"]["x"].GetInt(), 1);
    }
}

TEST_F(FileMergeTest, DamageFailsTheOpeningAndIsLeftAlone)
{
    WriteFileAtomically(FileOf("FileMerge2"), "db,A,n.101");
    EXPECT_THROW_MESSAGE(Open<StorageService_FileMerge2>(), "Số lượng phần tử không chẵn -> check lại");
    EXPECT_EQ(ReadFile(FileOf("FileMerge2")), "db,A,n.101");
}

TEST_F(FileMergeTest, AFailedWriteRestartsTheWriterAndLosesNothing)
{
    VorlanRx::AutoInitialize();
    const Database db = Open<StorageService_FileMerge4>(WriterMode::Background);
    fs::create_directory(FileOf("FileMerge4", "db.dat.tmp"));
    db["a"].SetInt(1);
    while (!ServiceOf(db).IsTaskUpdateToDiskFaulted())
        std::this_thread::yield();
    RunFrames();
    EXPECT_EQ(log.TakeErrors("db.dat"), 1);
    EXPECT_TRUE(log.Contains("Thread Update To Disk restart success"));
    EXPECT_THROW(db.SaveAllChangesImmediately(), std::system_error);

    fs::remove(FileOf("FileMerge4", "db.dat.tmp"));
    while (!fs::exists(FileOf("FileMerge4")))
        std::this_thread::yield();
    EXPECT_EQ(Open<StorageService_FileMerge4>()["a"].GetInt(), 1);
}

}
}
