#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bonko::HideAndSeek::Utils::StringUtil {

/// Pieces between the separators, empty ones kept.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
/// The first `max` characters and "..." when the text is longer; lengths count characters, not bytes.
std::string SplitStringByMaxChars(std::string_view text, int max);
/// What lies between the first `start` and the next `end` after it; empty when either is missing.
std::string SplitStringByStartEnd(std::string_view text, std::string_view start, std::string_view end);
/// The first letter upper-cased and the rest lower-cased (A to Z only).
std::string UppercaseFirstLetter(std::string_view text);
/// The first letter lower-cased, the rest as it was.
std::string LowercaseFirstLetter(std::string_view text);
/// Angle brackets become look-alikes, so that the text shows as it stands instead of as markup.
std::string ReplaceHtmlTags(std::string_view text);
/// The words wrapped into at most `maxLines` lines of at most `maxLineLength` characters, joined by "\n". A word
/// longer than a line is broken; text that does not fit is cut and its last line ends with `ellipsis`.
std::string PrepareTextForBubble(std::string_view text, int maxLines, int maxLineLength, std::string_view ellipsis);
std::string Concat(std::span<const std::string_view> texts);

}
