/*
 * Checks the JSON dialect of the save by itself, then how a tree imports and exports it. The tree
 * tests run on MemoryStorage, which serves documents from a map and notes which ids get marked, so
 * no file is involved.
 */
#include "memory_storage.h"
#include "save/damaged_data_error.h"

namespace bonko {
namespace {

TEST(SaveJson, ReadsItsDialectAndWritesItCompactly)
{
    // Empty text is an empty object. A repeated key keeps its first place and its last value, a
    // bare word becomes a string, and half a surrogate pair turns into the replacement character.
    const std::pair<const char*, const char*> cases[] = {
        {"", "{}"},
        {"// note\n{ \"a\" : [1, true, null, {}, []] // more\n}", R"({"a":[1,true,null,{},[]]})"},
        {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
        {R"({"a":word,"b":+1.50e1,"c":-Infinity,"d":NaN})", R"({"a":"word","b":15,"c":-Infinity,"d":NaN})"},
        {R"({"\"\\\/\b\f\n\r\t\u001f":"\u00e9\ud83d\ude00\ud83d\u0041"})", R"({"\"\\/\b\f\n\r\t\u001F":"é😀�A"})"},
    };
    for (const auto& [text, compact] : cases)
        EXPECT_EQ(SaveJson::Parse(text).ToString(), compact);
}

TEST(SaveJson, RefusesWhatIsMalformedAndNeverWritesIt)
{
    // The root must be an object. The byte cases are a cut UTF-8 sequence, an overlong one and a
    // raw control character; the last case nests deeply enough to exhaust the stack of a parser
    // that recurses without a limit.
    const std::string cases[] = {"[]",
                                 "{",
                                 R"({"a")",
                                 R"({"a":})",
                                 R"({"a":1,})",
                                 R"({"a":"b)",
                                 "{}x",
                                 R"({"a":"\q"})",
                                 R"({"a":"\u12"})",
                                 "{\"\xC3\":1}",
                                 "{\"\xC0\x80\":1}",
                                 "{\"\x01\":1}",
                                 "{\"a\":" + std::string(100'000, '[')};
    for (const std::string& text : cases)
        EXPECT_THROW(SaveJson::Parse(text), DamagedDataError) << text.substr(0, 20);
    // A bad byte in a string built by code is replaced on writing, not refused.
    EXPECT_EQ(SaveJson(std::string("a\xFF")).ToString(), "\"a�\"");
}

TEST_F(TreeTest, ImportForgivesOddEntries)
{
    db.FromJson(
        R"({"other":1,"childs":{"untyped":{"val":3},"int":{"nType":20,"val":"-2.9"},"huge":{"nType":22,"val":1E+19},
        "long":{"nType":22,"val":"2.9"},"flag":{"nType":50,"val":true},"text":{"nType":10,"val":1.5},
        "decimal":{"nType":23,"val":"x"},"bare":{"nType":21},"odd":{"nType":7,"val":1},"noId":{"nType":1}}})");
    EXPECT_EQ(log.TakeErrors("Chưa code cho value type này"), 1);
    EXPECT_EQ(TakeMarks(), Marks({0}));

    EXPECT_EQ(db["untyped"].NodeType(), NodeType::Undefined);
    // "-2.9" is cut towards zero, and 1E+19 below exceeds the 64-bit range and stops at its
    // maximum.
    EXPECT_EQ(db["int"].GetInt(), -2);
    EXPECT_EQ(db["huge"].GetLong(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(db["text"].GetString(), "1.5");
    for (const char* zero : {"long", "flag", "decimal", "bare"})
        EXPECT_EQ(db[zero].GetInt(9), 0) << zero;
    EXPECT_THROW_MESSAGE(db["odd"].GetInt(), "Not programmed for this value type yet: 7");
    // An object entry without an id is given a new one, here 101.
    EXPECT_EQ(db["noId"]["child"].Parent().NodeId(), 101);

    // The unknown type survives the export, but its value does not, and the error is logged again.
    EXPECT_THAT(db.ToJson(), testing::HasSubstr(R"("odd":{"nType":7},)"));
    EXPECT_EQ(log.TakeErrors("Chưa code cho value type này: 7"), 1);
}

TEST_F(TreeTest, OnlyAnUnloadedOwnerImportsAndItExportsWhatIsStored)
{
    storage.documents = {{0, R"({"childs":{"a":{"nType":1,"nId":101}}})"}, {101, R"({"as":"stored"})"}};
    // Nothing has been loaded yet, so the stored text comes back as it is.
    EXPECT_EQ(db.ToJson(), storage.documents[0]);
    EXPECT_EQ(log.TakeErrors("Chưa initialized, to json sẽ lấy từ disk"), 1);
    EXPECT_EQ(db["a"].ToJson(), storage.documents[101]);
    EXPECT_TRUE(log.Contains("NodeId: 101"));

    db["a"].FromJson(R"({"cSeq":4})");
    EXPECT_EQ(TakeMarks(), Marks({0, 101}));
    db["a"].FromJson(R"({"cSeq":9})");
    EXPECT_EQ(log.TakeErrors("chỉ ở mức dùng để init"), 1);
    // The refused second import left the sequence at 4, so the next key is 5; had it been taken,
    // the key would be 10.
    EXPECT_EQ(db["a"].AddChild().Key(), "5");
}

}
}
