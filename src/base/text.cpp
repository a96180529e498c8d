/*
 * Small text helpers that work byte by byte and ignore the locale. They compare with ASCII
 * characters or with the caller's own text, so the other bytes of UTF-8 text pass through
 * unchanged. Trim returns a view, which must not outlive the caller's text; the others that return
 * text make copies.
 */
#include "base/text.h"

namespace bonko {

std::string ToLower(std::string_view text)
{
    std::string lowered(text);
    for (char& letter : lowered) {
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    }
    return lowered;
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kWhiteSpace);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

bool IsBlank(std::string_view text)
{
    return Trim(text).empty();
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    // Gives one piece more than there are separators: "a,,b" makes "a", "" and "b", and empty text
    // makes one empty piece.
    for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with)
{
    std::string result;
    // An empty search text would match at the start forever. Inserted text is not searched again,
    // so replacing "a" by "aa" comes to an end.
    for (size_t at = text.find(what); !what.empty() && at != text.npos; at = text.find(what)) {
        result.append(text.substr(0, at)).append(with);
        text.remove_prefix(at + what.size());
    }
    return result.append(text);
}

}
