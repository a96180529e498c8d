/*
 * Follows databases through SaveGame's logins, logouts and restarts. Ids decide which handle comes
 * back, and a closed database must neither save nor be handed out again.
 */
#include "save/samples/test_save_game.h"
#include "save_test.h"

namespace bonko {
namespace {

TEST_F(SaveTest, TheDefaultLogsInOnceAndAgainAfterALogout)
{
    const Database first = SaveGame::Default();
    first["a"].SetInt(1);
    EXPECT_EQ(SaveGame::Default(), first);
    EXPECT_EQ(SaveGame::Login("0"), first);
    EXPECT_EQ(log.Count("<color=green>Login thành công: 0</color>"), 1);
    EXPECT_EQ(log.Count("Đã login trước đó rồi"), 1);

    SaveGame::Logout();
    // The old handle still accepts a value, but its database is closed, so the 2 never reaches the
    // disk and 1 is read below.
    first["a"].SetInt(2);
    first.SaveAllChangesImmediately();
    EXPECT_EQ(log.TakeErrors("Cannot save because database closed"), 1);
    EXPECT_EQ(SaveGame::Default()["a"].GetInt(), 1);

    // Closed behind SaveGame's back, without a logout. The next login must notice and open it
    // anew.
    SaveGame::Default().CloseDatabase();
    const Database reopened = SaveGame::Login("0");
    EXPECT_FALSE(reopened.IsDatabaseClosed());
    EXPECT_EQ(SaveGame::Default(), reopened);
}

TEST_F(SaveTest, OnlyLoginLowersAnIdAndNoIdLeavesItsFolder)
{
    const Database main = SaveGame::Login("Main");
    // Login stored the id as "main", and the other calls compare it exactly as given.
    EXPECT_TRUE(SaveGame::IsLoggedIn("main") && !SaveGame::IsLoggedIn("Main"));
    SaveGame::Logout("Main");
    EXPECT_TRUE(log.Contains("Database chưa login nên không cần logout: Main"));
    SaveGame::SetDefaultDatabase("main");
    SaveGame::SetDefaultDatabase("Main");
    EXPECT_EQ(log.TakeErrors("không thể set làm default: Main"), 1);
    EXPECT_EQ(SaveGame::Default(), main);

    // The explicit length of 3 keeps the text from ending at its zero byte.
    for (const std::string& bad : {std::string("x/../../y"), std::string("a\\b"), std::string("a\0b", 3)}) {
        EXPECT_THROW(SaveGame::Login(bad), std::invalid_argument);
        EXPECT_FALSE(SaveGame::IsLoggedIn(bad));
    }
}

TEST_F(SaveTest, TheSharedDatabaseNeedsNoLoginAndIsWrittenAtShutdown)
{
    const SGNode held = SaveGame::Shared()["a"];
    // The shared database works without counting as logged in.
    EXPECT_FALSE(SaveGame::GetDatabaseLoggedIn("shared"));
    held.SetInt(3);
    Restart();
    EXPECT_TRUE(held.Database().IsDatabaseClosed());
    EXPECT_EQ(SaveGame::Shared()["a"].GetInt(), 3);
    EXPECT_EQ(SaveGame::Login("shared"), SaveGame::Shared());
}

TEST_F(SaveTest, TheSampleWritesFromTwoTasksAndPreloadsItsLevels)
{
    TestSaveGame::SetLevels(8);
    TestSaveGame::WriteFromTwoTasks(500);
    TestSaveGame::Logout();
    // After the logout the levels have to come from the disk.
    TestSaveGame::InitializeLevels();
    EXPECT_TRUE(log.Contains("Initialize 8 level: "));
    EXPECT_EQ(SaveGame::Default()["campaign_level"][8]["data_6"].GetInt(), 48);
    // Two tasks with 500 writes each, and none may be lost to the other.
    EXPECT_EQ(SaveGame::Default()["twoTasks"].ChildCount(), 1000);
}

}
}
