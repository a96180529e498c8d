/*
 * Splits, shortens, recases and wraps text. Where length counts, UTF-8 is decoded first, so limits
 * are in code points and a cut never lands inside a character. Case changes touch ASCII letters
 * alone. PrepareTextForBubble builds on WrapWords, then trims the last line it keeps to fit the
 * ellipsis.
 */
#include "modes/hide_and_seek/string_util.h"

#include <algorithm>

#include "base/text.h"
#include "base/utf8.h"

namespace bonko::HideAndSeek::Utils {

namespace {

std::string Encode(std::u32string_view characters)
{
    std::string text;
    for (const char32_t c : characters)
        AppendUtf8(text, c);
    return text;
}

char32_t AsciiUpper(char32_t c)
{
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

char32_t AsciiLower(char32_t c)
{
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

/// Splits the words into lines of at most `length` characters, breaking words longer than a line.
std::vector<std::u32string> WrapWords(const std::u32string& text, size_t length)
{
    // The length must be at least 1; with 0 no character would ever be taken and the inner loop
    // would not end.
    std::vector<std::u32string> lines;
    std::u32string line;
    for (size_t at = 0; at < text.size();) {
        // Without a further space the word runs to the end. Repeated spaces give empty words,
        // which are skipped, so they collapse into one.
        const size_t space = std::min(text.find(U' ', at), text.size());
        std::u32string_view word = std::u32string_view(text).substr(at, space - at);
        at = space + 1;
        while (!word.empty()) {
            // Leaves one place for the joining space. At length 5, "ab cdefghij" gives "ab" with
            // room for 2, so the long word starts a new line and is cut into "cdefg" and "hij".
            const size_t room = line.empty() ? length : (line.size() + 1 < length ? length - line.size() - 1 : 0);
            if (word.size() <= room || (line.empty() && room > 0)) {
                if (!line.empty())
                    line += U' ';
                const size_t taken = std::min(word.size(), room);
                line += word.substr(0, taken);
                word.remove_prefix(taken);
            }
            if (!word.empty())
                lines.push_back(std::exchange(line, {}));
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

}

std::vector<std::string> StringUtil::Split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    // An empty separator is found at every position without moving on, so the loop below would
    // never end.
    if (separator.empty())
        return {std::string(text)};
    for (size_t from = 0;;) {
        const size_t at = text.find(separator, from);
        // Empty pieces are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty
        // piece.
        pieces.emplace_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos)
            return pieces;
        from = at + separator.size();
    }
}

std::string StringUtil::SplitStringByMaxChars(std::string_view text, int max)
{
    const std::u32string characters = DecodeUtf8(text);
    const size_t kept = static_cast<size_t>(std::max(max, 0));
    if (characters.size() <= kept)
        return std::string(text);
    // The dots come on top of the limit: "hello" with 3 becomes "hel...". A negative limit counts
    // as 0.
    return Encode(std::u32string_view(characters).substr(0, kept)) + "...";
}

std::string StringUtil::SplitStringByStartEnd(std::string_view text, std::string_view start, std::string_view end)
{
    const size_t from = text.find(start);
    if (from == std::string_view::npos)
        return {};
    const size_t inner = from + start.size();
    // The end is sought after the start marker. A missing marker and nothing between the two both
    // give an empty string.
    const size_t to = text.find(end, inner);
    return to == std::string_view::npos ? std::string() : std::string(text.substr(inner, to - inner));
}

std::string StringUtil::UppercaseFirstLetter(std::string_view text)
{
    std::u32string characters = DecodeUtf8(text);
    // The rest is lowered as well: "hELLO" becomes "Hello".
    for (size_t at = 0; at < characters.size(); ++at)
        characters[at] = at == 0 ? AsciiUpper(characters[at]) : AsciiLower(characters[at]);
    return Encode(characters);
}

std::string StringUtil::LowercaseFirstLetter(std::string_view text)
{
    if (text.empty())
        return {};
    const Utf8Character first = FirstCharacter(text);
    std::string result;
    AppendUtf8(result, AsciiLower(first.codePoint));
    // Unlike UppercaseFirstLetter, this keeps the rest as it is: "HELLO" becomes "hELLO".
    return result.append(text.substr(first.length));
}

std::string StringUtil::ReplaceHtmlTags(std::string_view text)
{
    return ReplaceAll(ReplaceAll(text, "<", "\u3008"), ">", "\u3009");
}

std::string StringUtil::PrepareTextForBubble(std::string_view text, int maxLines, int maxLineLength,
                                             std::string_view ellipsis)
{
    if (maxLines <= 0 || maxLineLength <= 0)
        return {};
    std::vector<std::u32string> lines = WrapWords(DecodeUtf8(text), static_cast<size_t>(maxLineLength));
    if (lines.size() > static_cast<size_t>(maxLines)) {
        lines.resize(static_cast<size_t>(maxLines));
        const std::u32string mark = DecodeUtf8(ellipsis);
        std::u32string& last = lines.back();
        // With a line length of 10 and "..." there is room for 7, so "we can go" is cut to "we can
        // ", loses its trailing space and ends as "we can...". A mark as long as the line or
        // longer replaces it whole, uncut.
        const size_t room = mark.size() < static_cast<size_t>(maxLineLength) ? maxLineLength - mark.size() : 0;
        last.resize(std::min(last.size(), room));
        while (!last.empty() && last.back() == U' ')
            last.pop_back();
        last += mark;
    }
    std::string joined;
    for (const std::u32string& line : lines)
        joined += (joined.empty() ? "" : "\n") + Encode(line);
    return joined;
}

std::string StringUtil::Concat(std::span<const std::string_view> texts)
{
    std::string joined;
    for (const std::string_view text : texts)
        joined += text;
    return joined;
}

}
