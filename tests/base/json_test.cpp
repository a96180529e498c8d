/*
 * Checks the messages of failed reads, the merging of an overlay into a base, and the escaping of
 * quoted text.
 */
#include "base/json.h"

#include <gmock/gmock.h>

namespace bonko {
namespace {

TEST(Json, ComplaintsNameTheFileAndTheField)
{
    const Json json = Json::Parse(R"({"parts": [{"size": 1}, {"size": "big", "colr": 0}]})", "doll.json");
    // Looking up a missing field does not throw by itself. Only the typed read does, which is why
    // the message can name the full path `parts[0].at.x`.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { json["parts"][1]["size"].As<Vec3>(); }, "doll.json: parts[1].size: expected 3 numbers"},
        {[&] { json["parts"][0]["at"]["x"].As<float>(); }, "doll.json: parts[0].at.x: missing; expected a number"},
        {[&] { json["parts"][1].AllowOnly({"size"}); }, "doll.json: parts[1].colr: unknown field"},
        {[] { Json::Parse("{\n,", "cut.json"); }, "cut.json: parse error at line 2"},
    };
    for (const auto& [read, message] : cases)
        EXPECT_THAT(read, testing::ThrowsMessage<JsonError>(testing::StartsWith(message)));
}

TEST(Json, AnOverlayMergesNestedObjectsAndKeepsOrder)
{
    const Json base = Json::Parse(R"({"z": {"on": true, "n": 1}, "a": 2})", "base");
    // Only "n" changes, from 1 to 5. Its neighbour "on" survives, and "z" stays ahead of "a", so
    // keys are not sorted.
    EXPECT_EQ(base.MergedWith(Json::Parse(R"({"z": {"n": 5}})", "over")).Dump(), R"({"z":{"on":true,"n":5},"a":2})");
}

TEST(Json, QuotingEscapesWhatJsonNeedsAndKeepsTheRest)
{
    // Valid UTF-8 passes unescaped, but the lone byte FF is not valid and becomes the replacement
    // character, EF BF BD.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"plus_coin", R"("plus_coin")"},
        {"", R"("")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"a\\b", R"("a\\b")"},
        {"line\nnext\tend\x01", R"("line\nnext\tend\u0001")"},
        {"caf\xc3\xa9", "\"caf\xc3\xa9\""},
        {"cut \xff", "\"cut \xef\xbf\xbd\""},
    };
    for (const auto& [text, quoted] : cases)
        EXPECT_EQ(Json::Quote(text), quoted) << text;
}

}
}
