/*
 * Checks keyed tables that load rows from JSON assets, find them by one or more ids and accept
 * patches in memory. The single-id tests use the sample enemy table, the nested ones use TwoIds
 * and FourIds over a file that each test writes itself. Loading happens on first access, so an
 * asset has to be written before a table is asked for rows it should contain. Patches change only
 * the loaded copy, and a restart brings back what the asset holds.
 */
#include "framework/samples/enemy_table.h"
#include "framework/tables/so_table_many_ids.h"
#include "support/engine_test.h"

namespace bonko {
namespace {

using Sample::EnemyTable;

struct Stage {
    std::string world;
    int level = 0;
    int wave = 0;
    std::string name;
};

/// Rows are written `[world, level, wave, name]`.
struct StageAsset {
    static Stage ReadRow(const Json& json)
    {
        // Fields are read by position, so their order here must match the order in the asset.
        return {json[0].As<std::string>(), json[1].As<int>(), json[2].As<int>(), json[3].As<std::string>()};
    }
};

struct TwoIds : SoTableTwoId<TwoIds, Stage, std::string, int>, StageAsset {
    static constexpr std::string_view InstancePath = "stages";
    // The tuple gives the nesting: rows are grouped by world, then keyed by level. Each complete
    // id may occur once.
    static auto GetRowId(const Stage& row) { return std::tuple(row.world, row.level); }
};

struct FourIds : SoTableFourId<FourIds, Stage, std::string, int, int, std::string>, StageAsset {
    // Reads the same asset as TwoIds, so one file can be checked at both depths.
    static constexpr std::string_view InstancePath = "stages";
    static auto GetRowId(const Stage& row) { return std::tuple(row.world, row.level, row.wave, row.name); }
};

std::string Names(const std::vector<std::shared_ptr<const Stage>>& rows)
{
    std::string names;
    for (const auto& row : rows)
        names += row->name;
    return names;
}

using TableTest = EngineTest;

TEST_F(TableTest, RowsAreFoundByIdAndPatchedInMemory)
{
    const auto* boss = EnemyTable::GetRowByIdWithLog("enemy_1");
    ASSERT_TRUE(boss);
    EXPECT_FALSE(EnemyTable::GetRowById("enemy_3"));
    EXPECT_FALSE(EnemyTable::GetRowByIdWithLog("enemy_3"));
    EXPECT_EQ(log.TakeErrors("Cannot find row with id: enemy_3"), 1);

    Object::Create("sample").Add<Sample::DataTableSystemTest>();
    RunFrames();
    EXPECT_TRUE(log.Contains("Boss") && log.Contains("Monster"));
    // Refused because the sample component has already added "enemy_3" while its frames ran.
    EXPECT_FALSE(EnemyTable::PatchTable_AddRow({.id = "enemy_3"}));
    EXPECT_FALSE(EnemyTable::PatchTable_ReplaceRow("enemy_4", {}));
    // The replacement keeps the old key and the old place in the list, even though the new row
    // carries another id.
    EXPECT_TRUE(EnemyTable::PatchTable_ReplaceRow("enemy_2", {.id = "renamed"}));
    EXPECT_EQ(EnemyTable::GetRowById("enemy_2"), EnemyTable::Rows().at(1).get());
    EXPECT_EQ(EnemyTable::Rows().at(1)->id, "renamed");
    EXPECT_EQ(EnemyTable::Rows().back()->id, "enemy_3");
    EXPECT_EQ(EnemyTable::GetRowById("enemy_1"), boss);

    EnemyTable::InitTable({});
    EXPECT_FALSE(EnemyTable::GetRowById("enemy_1"));
    Restart();
    EXPECT_EQ(EnemyTable::Rows().size(), 2);
}

TEST_F(TableTest, TheFirstLookUpDoesNotDisturbALoopOverTheRows)
{
    // The address is compared because a lookup that rebuilt the list would invalidate a loop
    // already running over it.
    const auto* first = EnemyTable::Rows().data();
    EXPECT_TRUE(EnemyTable::GetRowById("enemy_1"));
    EXPECT_EQ(EnemyTable::Rows().data(), first);
}

TEST_F(TableTest, AMissingOrBadAssetAnswersNothingAndIsTriedAgain)
{
    EXPECT_TRUE(TwoIds::Rows().empty());
    EXPECT_FALSE(TwoIds::GetRowByIdWithLog("sea", 1));
    EXPECT_FALSE(TwoIds::PatchTable_AddRow({}));
    // Three calls, three errors of each kind: a failed load is not remembered but tried again on
    // each access.
    EXPECT_EQ(log.TakeErrors("Get Instance failed!"), 3);
    EXPECT_EQ(log.TakeErrors("InitTable failed, table not inited!"), 3);

    // The level "two" in the second row is not a number. That fails the whole table, so the valid
    // first row is not returned either.
    WriteAsset("stages.table.json", R"([["sea", 1, 1, "a"], ["sea", "two", 1, "b"]])");
    EXPECT_TRUE(TwoIds::GetListRowById("sea").empty());
    EXPECT_EQ(log.TakeErrors("stages.table.json"), 1);
    EXPECT_EQ(log.TakeErrors("failed"), 2);
}

TEST_F(TableTest, NestedTablesGroupRowsInAuthoredOrderAndNameTheLevelThatMisses)
{
    WriteAsset("stages.table.json",
               R"([["sea", 2, 1, "a"], ["sky", 1, 1, "b"], ["sea", 1, 1, "c"], ["sea", 2, 0, "d"]])");
    // Groups come in order of first appearance, not sorted: level 2 is met first and gives a and
    // d, then level 1 gives c.
    EXPECT_EQ(Names(FourIds::GetListRowById("sea")), "adc");
    EXPECT_EQ(Names(FourIds::GetListRowById("sea", 2, 0)), "d");
    EXPECT_EQ(FourIds::GetDictRowById("sea", 2)->size(), 2);
    EXPECT_FALSE(FourIds::GetDictRowById("land", 2));
    EXPECT_FALSE(FourIds::GetDictRowByIdWithLog("sea", 2, 9));
    // The search stops at the first id that misses, so only "land" is named and not the 9 behind
    // it.
    EXPECT_FALSE(FourIds::GetDictRowByIdWithLog("land", 2, 9));
    EXPECT_EQ(log.TakeErrors("Id3 not exist: 9"), 1);
    EXPECT_EQ(log.TakeErrors("Id1 not exist: land"), 1);

    // "a" and "d" share world and level, which FourIds tells apart by wave but TwoIds cannot. The
    // duplicate makes the load throw, even though "sky" is asked for.
    EXPECT_THROW(TwoIds::GetRowById("sky", 1), std::invalid_argument);
}

TEST_F(TableTest, ReplacingAGroupTakesItsOldRowsOutOfTheList)
{
    WriteAsset("stages.table.json", R"([["sea", 1, 0, "a"], ["sky", 1, 0, "b"], ["sea", 2, 0, "c"]])");
    EXPECT_TRUE(TwoIds::PatchTable_AddRow({"land", 1, 0, "d"}));
    EXPECT_FALSE(TwoIds::PatchTable_AddRow({"sky", 1, 0, "x"}));
    EXPECT_EQ(log.TakeErrors("Đã tồn tại row này trong table: sky - 1"), 1);
    EXPECT_TRUE(TwoIds::PatchTable_ReplaceRow("sky", 1, {"sky", 1, 0, "e"}));
    // Replacing needs an existing row: "sky" has no level 2, so nothing is added.
    EXPECT_FALSE(TwoIds::PatchTable_ReplaceRow("sky", 2, {}));

    TwoIds::Group group;
    group[7] = std::make_shared<Stage>(Stage{"sea", 7, 0, "f"});
    EXPECT_TRUE(TwoIds::PathTable_ReplaceDictRowById1("sea", group));
    // The list was a, e, c, d. Both "sea" rows leave it and the new one goes to the end.
    EXPECT_EQ(Names(TwoIds::Rows()), "edf");
    EXPECT_EQ(Names(TwoIds::GetListRowById("sea")), "f");
}

}
}
