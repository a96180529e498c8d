/*
 * Sets, prints and compares values in the save, each addressed by a path of keys with slashes
 * between them. The words are parsed and checked first, and the closures that result look up the
 * default save when they run. Reading goes through Find, which yields a null node for whatever is
 * absent. Show and Compare both accept that null.
 */
#include "playtest/save_commands.h"

#include "app/launch.h"
#include "base/text.h"
#include "save/save_game.h"

namespace bonko::playtest {
namespace {

using SavePath = std::vector<std::string>;
using Setter = std::function<void(const SGNode&)>;

SavePath TakePath(Words& words)
{
    SavePath path = Split(words.Take("a save path"), '/');
    // Refuses paths such as "a//b", where a key would be empty.
    if (path.empty() || std::ranges::count(path, "") > 0)
        throw UsageError("a save path has no empty keys");
    return path;
}

/// Null when there is no such node or it holds nothing.
SGNode Find(const SavePath& path)
{
    SGNode node = SaveGame::Default().TryGetChild(path.front());
    // A null node stays null through the remaining keys, and a primitive has no children to look
    // in.
    for (const std::string& key : std::span(path).subspan(1))
        node = node && !node.IsPrimitive() ? node.TryGetChild(key) : SGNode();
    return node && node.NodeType() != NodeType::Undefined ? node : SGNode();
}

std::string Show(const SGNode& node)
{
    if (!node)
        return "none";
    switch (node.NodeType()) {
    case NodeType::Object: return "object";
    case NodeType::String: return node.GetString();
    case NodeType::Bool: return fmt::to_string(node.GetBool());
    case NodeType::Float: return fmt::to_string(node.GetFloat());
    case NodeType::Decimal: return node.GetDecimal().ToString();
    default: return node.GetBigInt().ToString();
    }
}

/// Wide enough for every 64-bit integer. The two truth values count as 1 and 0.
std::optional<long double> AsNumber(std::string_view text)
{
    if (text == "true" || text == "false")
        return text == "true" ? 1 : 0;
    return ParseNumber<long double>(text);
}

// A missing value counts as 0 against a number and as empty text against anything else. Stored
// strings compare as text, so "10" comes before "9". Any other stored value compares as a number,
// and true equals 1. If either side is then no number, the result is unordered, for which only !=
// holds.
std::partial_ordering Compare(const SGNode& node, const std::string& wanted)
{
    const auto wantedNumber = AsNumber(wanted);
    if (node ? node.NodeType() == NodeType::String : !wantedNumber)
        return (node ? node.GetString() : "") <=> wanted;
    const auto number = AsNumber(node ? Show(node) : "0");
    return number && wantedNumber ? *number <=> *wantedNumber : std::partial_ordering::unordered;
}

template <class Number>
Setter NumberSetter(void (SGNode::*set)(Number) const, const std::string& text)
{
    // Parsed here and not in the setter, so a bad number fails before the command runs.
    const auto number = ParseNumber<Number>(text);
    if (!number)
        throw UsageError(fmt::format("\"{}\" is no number of that kind", text));
    return [set, number](const SGNode& node) { (node.*set)(*number); };
}

Setter TakeSetter(Words& words)
{
    const std::string kind = words.Take("a kind");
    // Both words are taken before the kind is looked at, so every kind consumes the same input.
    const std::string text = words.TakeText("a value");
    if (kind == "int")
        return NumberSetter(&SGNode::SetInt, text);
    if (kind == "long")
        return NumberSetter(&SGNode::SetLong, text);
    if (kind == "float")
        return NumberSetter(&SGNode::SetFloat, text);
    if (kind == "string")
        return [text](const SGNode& node) { node.SetString(text); };
    if (kind != "bool")
        throw UsageError("expected int, long, float, bool or string");

    const auto truth = AsNumber(text);
    // An absent number differs from both 0 and 1, so text that is no number is refused here too.
    // The words 1 and 0 pass as true and false.
    if (truth != 0 && truth != 1)
        throw UsageError("expected true or false");
    return [truth](const SGNode& node) { node.SetBool(truth == 1); };
}

}

Command SetSave(Words& words)
{
    const SavePath path = TakePath(words);
    // The path has its own statement above because it comes before the kind and value in the
    // script.
    return [path, set = TakeSetter(words)](Driver&) {
        SGNode node = SaveGame::Default()[path.front()];
        for (const std::string& key : std::span(path).subspan(1))
            node = node[key];
        set(node);
    };
}

Command PrintSave(Words& words)
{
    return [path = TakePath(words)](Driver&) { fmt::print("{}\n", Show(Find(path))); };
}

Condition SaveCompares(Words& words)
{
    const SavePath path = TakePath(words);
    const Comparison holds = TakeComparison(words);
    return [path, holds, wanted = words.TakeText("a value")](Driver&) -> Verdict {
        // Looked up anew on each call, so a condition that is polled sees later changes.
        const SGNode node = Find(path);
        return {holds(Compare(node, wanted)), "the save has " + Show(node)};
    };
}

}
