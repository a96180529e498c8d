/*
 * Parses save text by recursive descent over one view, `rest`, which shrinks from the front as
 * tokens are taken. The document must be an object; objects and arrays read their values through a
 * common step that looks at the first character and recurses. Blanks and `//` comments are skipped
 * between tokens but kept inside strings. A problem found on the way ends in an exception with the
 * byte position, so no partial result is returned.
 */
#include "base/number_text.h"
#include "base/utf8.h"
#include "save/damaged_data_error.h"
#include "save/json/escapes.h"
#include "save/json/save_json.h"

#include <fmt/format.h>

#include <charconv>
#include <unordered_map>

namespace bonko::inline Vorlan::inline SaveGameSystem {
namespace {

/// Save documents are three deep; this only keeps a damaged one from overflowing the stack.
constexpr int kDeepestNesting = 64;
constexpr std::string_view kBlanks = " \t\r\n";
// Where an unquoted word stops. A `//` comment ends it too, but a single slash is part of the
// word.
constexpr std::string_view kWordEnds = " \t\r\n,:{}[]\"";

/// The files carry no checksum. Refusing broken UTF-8 and raw control characters is what gives away the block of
/// noise that one flipped bit decrypts to, also when it lands inside a string.
class Reader {
public:
    explicit Reader(std::string_view text) : rest(text), length(text.size()) {}

    SaveJson ReadDocument()
    {
        Expect('{');
        SaveJson document = ReadObject(1);
        SkipBlanksAndComments();
        if (!rest.empty())
            Fail("text after the document");
        return document;
    }

private:
    SaveJson ReadValue(int depth)
    {
        // Checked for each value: the document's own members are at depth 1, values down to depth
        // 64 are read, and one at depth 65 is refused.
        if (depth > kDeepestNesting)
            Fail("nested too deeply");
        if (Take('{'))
            return ReadObject(depth + 1);
        if (Take('['))
            return ReadArray(depth + 1);
        return Take('"') ? SaveJson(ReadString()) : ReadWord();
    }

    SaveJson ReadObject(int depth)
    {
        if (Take('}'))
            return SaveJson();
        SaveJson::Members members;
        std::unordered_map<std::string, std::size_t> places;
        do {
            Expect('"');
            std::string name = ReadString();
            Expect(':');
            // A repeated name overwrites the earlier value but keeps its place:
            // `{"a":1,"b":2,"a":3}` gives a = 3, then b = 2. The map spares a search through all
            // members for each name, and it takes its copy of `name` before the string is moved
            // away.
            const auto [place, isNew] = places.try_emplace(name, members.size());
            if (isNew)
                members.emplace_back(std::move(name), ReadValue(depth));
            else
                members[place->second].second = ReadValue(depth);
        } while (Take(','));
        Expect('}');
        return SaveJson(std::move(members));
    }

    SaveJson ReadArray(int depth)
    {
        SaveJson::Array items;
        if (!Take(']')) {
            // A comma demands another value, so `[1,]` fails in `ReadWord` with an empty word.
            do
                items.push_back(ReadValue(depth));
            while (Take(','));
            Expect(']');
        }
        return SaveJson(std::move(items));
    }

    // Takes whatever stands unquoted. Numbers, `true`, `false` and `null` get their own type;
    // another word, such as `hello`, is kept as a string.
    SaveJson ReadWord()
    {
        std::string word;
        while (!rest.empty() && kWordEnds.find(rest.front()) == std::string_view::npos && !rest.starts_with("//"))
            word += ReadCharacter();
        if (word.empty())
            Fail("a value is missing");
        if (const auto number = TryParseDouble(word))
            return SaveJson(*number);
        if (word == "true" || word == "false")
            return SaveJson(word == "true");
        return word == "null" ? SaveJson(nullptr) : SaveJson(std::move(word));
    }

    std::string ReadString()
    {
        std::string text;
        while (!TakeExactly("\"")) {
            if (TakeExactly("\\u"))
                AppendUtf8(text, ReadEscapedCodePoint());
            else if (TakeExactly("\\"))
                text += ReadShortEscape();
            else
                text += ReadCharacter();
        }
        return text;
    }

    std::string_view ReadCharacter()
    {
        if (rest.empty())
            Fail("the text ends too early");
        const Utf8Character character = FirstCharacter(rest);
        if (!character.wellFormed || character.codePoint < ' ')
            Fail("not a valid character");
        // Moves `rest` past the character and returns a view of it in the original text.
        return std::exchange(rest, rest.substr(character.length)).substr(0, character.length);
    }

    char ReadShortEscape()
    {
        const char letter = ReadCharacter().front();
        // The writer leaves slashes bare, so the shared tables lack them; `\/` is still accepted
        // here.
        if (letter == '/')
            return letter;
        const std::size_t escape = kEscapeLetters.find(letter);
        if (escape == std::string_view::npos)
            Fail("an unknown escape");
        return kEscapedCharacters[escape];
    }

    /// One code unit, or two when they make a surrogate pair.
    char32_t ReadEscapedCodePoint()
    {
        const char32_t first = ReadCodeUnit();
        const std::string_view afterFirst = rest;
        if (first >= 0xD800 && first < 0xDC00 && TakeExactly("\\u")) {
            const char32_t second = ReadCodeUnit();
            // For example, D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            if (second >= 0xDC00 && second < 0xE000)
                return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
        }
        // If a second unit was read but is no low surrogate, this puts it back to be read as an
        // escape of its own.
        rest = afterFirst;
        return first;
    }

    char32_t ReadCodeUnit()
    {
        constexpr std::size_t kHexDigits = 4;
        unsigned unit = 0;
        // The pointer test demands that all four digits were used: `12G4` stops after two and
        // fails.
        if (rest.size() < kHexDigits ||
            std::from_chars(rest.data(), rest.data() + kHexDigits, unit, 16).ptr != rest.data() + kHexDigits)
            Fail("a broken escape");
        rest.remove_prefix(kHexDigits);
        return unit;
    }

    void SkipBlanksAndComments()
    {
        // A search that finds nothing returns `npos`; the clamp turns that into the end of the
        // text, as for a comment on a last line without a line feed.
        const auto skipTo = [this](std::size_t place) { rest.remove_prefix(std::min(place, rest.size())); };
        for (skipTo(rest.find_first_not_of(kBlanks)); rest.starts_with("//"); skipTo(rest.find_first_not_of(kBlanks)))
            skipTo(rest.find('\n'));
    }

    bool TakeExactly(std::string_view token)
    {
        if (!rest.starts_with(token))
            return false;
        rest.remove_prefix(token.size());
        return true;
    }

    bool Take(char token)
    {
        SkipBlanksAndComments();
        return TakeExactly({&token, 1});
    }

    void Expect(char token)
    {
        if (!Take(token))
            Fail(fmt::format("expected {}", token));
    }

    [[noreturn]] void Fail(std::string_view problem) const
    {
        // The position is what has been consumed so far: with 100 bytes in total and 40 left, the
        // message names byte 60.
        throw DamagedDataError(fmt::format("Malformed save JSON at byte {}: {}", length - rest.size(), problem));
    }

    std::string_view rest;
    std::size_t length;
};

}

SaveJson SaveJson::Parse(std::string_view text)
{
    // Only a text of no bytes counts as empty; one of blanks alone fails for want of a brace.
    return text.empty() ? SaveJson() : Reader(text).ReadDocument();
}

}
