#pragma once

#include "save/save_game.h"
#include "save/storage/storage_service_file_split.h"
#include "support/engine_test.h"

namespace bonko {

/// The keys of some children, run together.
template <class Children>
std::string Keys(const Children& children)
{
    std::string keys;
    for (const SGNode& child : children)
        keys += child.Key();
    return keys;
}

/// Expects an exception with exactly this message.
#define EXPECT_THROW_MESSAGE(statement, message)                                                                       \
    EXPECT_THAT([&] { statement; }, testing::ThrowsMessage<std::exception>(testing::StrEq(message)))

/// Databases on real files, whose writer moves only when the test ticks it.
class SaveTest : public EngineTest {
protected:
    template <class Service = StorageService_FileSplit>
    static Database Open(WriterMode mode = WriterMode::Manual)
    {
        Database database("0", std::make_unique<Service>(mode));
        database.OpenDatabase();
        return database;
    }

    static BackgroundStorageService& ServiceOf(const Database& database)
    {
        return dynamic_cast<BackgroundStorageService&>(database.StorageService());
    }

    static void Tick(const Database& database, int count = 1)
    {
        for (int tick = 0; tick < count; ++tick)
            ServiceOf(database).Tick();
    }

    const Path folder = dataFolder.path() / "SaveGame/FileSplit/db.0";
};

}
