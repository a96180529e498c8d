/*
 * Checks how a save tree spreads over files, by changing nodes under db and reading which file ids
 * TakeMarks reports. Id 0 is the database's own file, and an object node gets an id of its own,
 * from 101 up in a new tree. TakeMarks hands over the marks gathered since its last call, so
 * moving one of these calls shifts what the next one expects.
 */
#include "base/task.h"
#include "memory_storage.h"

namespace bonko {
namespace {

TEST_F(TreeTest, EachChangeMarksJustTheFilesThatHoldIt)
{
    const SGNode a = db["a"];
    EXPECT_EQ(TakeMarks(), Marks({0}));
    EXPECT_EQ(db["a"], a);
    EXPECT_EQ(a.GetLong(200), 200);
    EXPECT_EQ(TakeMarks(), Marks());

    const SGNode b = a["b"];
    EXPECT_EQ(a.NodeId(), 101);
    EXPECT_EQ(TakeMarks(), Marks({0, 101}));
    const SGNode c = b["c"];
    // Adding c makes b an object with its own file, 102. File 101 records that id, and file 0
    // changes too because it keeps nIdSeq, the last id given out.
    EXPECT_EQ(TakeMarks(), Marks({0, 101, 102}));
    c.SetInt(1);
    EXPECT_EQ(TakeMarks(), Marks({102}));
    EXPECT_TRUE(c.Parent() == b && c.Root() == a && c.Database() == db && a.IsRoot() && !a.Parent());

    EXPECT_EQ(c.DeleteAllChild([](const SGNode&) { return true; }), 0);
    c.DeleteAllChild();
    db.DeleteChild("x");
    EXPECT_TRUE(log.Contains("Has no child with this key to delete: x"));
    EXPECT_EQ(TakeMarks(), Marks());
    // A predicate that refuses still marks b's file, unlike the same call on c, which holds a
    // value and has no children to visit.
    EXPECT_EQ(b.DeleteAllChild([](const SGNode&) { return false; }), 0);
    EXPECT_EQ(TakeMarks(), Marks({102}));
}

TEST_F(TreeTest, AnObjectThatHeldAValueGetsItsChildrenBack)
{
    db["a"]["b"].SetInt(7);
    db["a"].SetInt(5);
    EXPECT_EQ(db.ToJson(), R"({"nIdSeq":101,"cSeq":-1,"childs":{"a":{"nType":20,"nId":101,"val":5}}})");
    TakeMarks();
    // The value 5 hid the children without removing them: a kept id 101, so asking for b turns a
    // back into an object and finds 7 again. File 0 alone is marked, as it holds a's kind.
    EXPECT_EQ(db["a"]["b"].GetInt(), 7);
    EXPECT_FALSE(db["a"].IsPrimitive());
    EXPECT_EQ(TakeMarks(), Marks({0}));
}

TEST_F(TreeTest, LookingCreatesNothingAndEmptyKeysAreRefused)
{
    const SGNode b = db["a"]["b"];
    TakeMarks();
    EXPECT_EQ(db.TryGetChild({"a", "b"}), b);
    EXPECT_FALSE(db.TryGetChild({"a", "b", "c"}) || db.TryGetChild("z") || db.HasChild(""));
    EXPECT_FALSE(db.TryGetChild(std::span<const ChildKey>()));
    EXPECT_EQ(log.TakeErrors(), 0);

    // Each operand must be false for the next to run, so the counts below prove that all four ran:
    // three refused keys and one refused path. The empty path given to db itself above logs
    // nothing.
    EXPECT_FALSE(db[""] || b[""] || db.TryGetChild({"a", ""}) || b.TryGetChild(std::span<const ChildKey>()));
    EXPECT_EQ(log.TakeErrors("Child key cannot empty"), 3);
    EXPECT_EQ(log.TakeErrors("Child keys cannot empty"), 1);
    EXPECT_EQ(TakeMarks(), Marks());
    EXPECT_THROW(db.GetChildAt(1), std::out_of_range);
    EXPECT_THROW(db.DeleteChildAt(-1), std::out_of_range);
    EXPECT_THROW(SGNode().GetInt(), std::logic_error);
}

TEST_F(TreeTest, NumberedKeysSkipNamesAndAreNeverReused)
{
    db["1"];
    // Takes key 0. The next call skips 1, already used as a name, and takes 2; deleting that child
    // does not release its number, so the last one becomes 3.
    db.AddChild();
    db.AddChild().Delete();
    db.AddChild();
    EXPECT_EQ(Keys(db.GetEnumerableExactOrder()), "103");
}

TEST_F(TreeTest, NewChildrenTakeFreedSlotsUntilAllAreDeletedAtOnce)
{
    const auto add = [&](std::string_view keys) {
        for (const char& key : keys)
            db[std::string_view(&key, 1)];
    };
    add("abc");
    db.DeleteChild("b");
    EXPECT_EQ(Keys(db), "ac");
    // d goes into the slot b left, so plain iteration gives a, d, c, while the exact order still
    // follows creation.
    add("d");
    EXPECT_EQ(Keys(db), "adc");
    EXPECT_EQ(Keys(db.GetEnumerableExactOrder()), "acd");

    EXPECT_EQ(db.DeleteAllChild([](const SGNode&) { return true; }), 3);
    // Deleting by predicate freed the slots one by one, and the last freed is reused first: x
    // lands in slot 2, y in 1, z in 0. DeleteAllChild without a predicate forgets the free slots,
    // so p, q and r below fill up from 0.
    add("xyz");
    EXPECT_EQ(Keys(db), "zyx");
    db.DeleteChildAt(1);
    db.DeleteAllChild();
    add("pqr");
    EXPECT_EQ(Keys(db), "pqr");

    EXPECT_THROW(for (const SGNode& child : db) child.Delete(), std::logic_error);
    EXPECT_FALSE(db.databaseLock().IsHeldByThisThread());
}

TEST_F(TreeTest, DeletingReachesFilesThatWereNeverLoadedOrChangesNothing)
{
    storage.documents = {{0, R"({"nIdSeq":103,"childs":{"a":{"nType":1,"nId":101}}})"},
                         {101, R"({"childs":{"b":{"nType":1,"nId":102},"c":{"nType":1,"nId":103}}})"},
                         {103, "unreadable"}};
    const SGNode a = db["a"];
    EXPECT_FALSE(a.IsInitialized());
    // Deletion reads the files below a to learn which ids go with it. File 103 cannot be read, so
    // the call throws before anything is marked.
    EXPECT_ANY_THROW(a.Delete());
    EXPECT_EQ(TakeMarks(), Marks());

    // An absent file counts as an empty object, so the deletion now gets through and reaches 103,
    // although c was never touched here.
    storage.documents.erase(103);
    const SGNode b = a["b"];
    a.Delete();
    EXPECT_EQ(TakeMarks(), Marks({0, 101, 102, 103}));
    EXPECT_TRUE(a.IsDeleted() && b.IsDeleted() && !db.HasChild("a"));
    EXPECT_EQ(db["a"]["b"].Parent().NodeId(), 104);
}

TEST_F(TreeTest, PreloadsChildrenEvenUnderTheLock)
{
    storage.documents = {{0, R"({"childs":{"a":{"nType":1,"nId":1},"b":{"nType":1,"nId":2},"c":{"nType":1,"nId":3}}})"},
                         {2, R"({"childs":{"x":{"nType":20,"val":2}}})"}};
    EXPECT_THROW(db.InitializeChildRange(0, 3), std::out_of_range);
    EXPECT_THROW_MESSAGE(db.InitializeChildRange(1, 0), "FromIndex cannot larger toIndex");
    // Both ends are included, so 2 is the largest valid end for three children.
    db.InitializeChildRange(1, 2);
    EXPECT_TRUE(!db["a"].IsInitialized() && db["b"].IsInitialized() && db["c"].IsInitialized());
    EXPECT_EQ(db["b"]["x"].GetInt(), 2);

    const std::scoped_lock lock(db.databaseLock());
    db.InitializeAllChild();
    EXPECT_TRUE(db["a"].IsInitialized());
    EXPECT_EQ(TakeMarks(), Marks());
}

TEST_F(TreeTest, AGetterDoesNotWaitForTheLockAndANodeOutlivesItsDatabaseHandle)
{
    const SGNode node = db["a"]["b"];
    db = {};
    node.SetString("kept");
    const std::scoped_lock lock(node.databaseLock());
    // This thread holds the lock until result() returns, so a getter that waited for it inside the
    // task would hang here.
    EXPECT_EQ(Task<std::string>::Run([&] { return node.GetString(); }).result(), "kept");
}

}
}
