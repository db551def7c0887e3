#pragma once
// Small text helpers with no culture behind them: upper/lower case for keys and labels, replacing,
// trimming and splitting. Case mapping touches ASCII letters only, so UTF-8 text (and the Turkish
// dotted i) passes through unchanged and keys compare the same on every machine. For prefix and
// suffix tests use std::string_view::starts_with / ends_with.

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

std::string ToUpperInvariant(std::string_view text);
std::string ToLowerInvariant(std::string_view text);

// Every non-overlapping occurrence of `from`, left to right; an empty `from` changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Without leading and trailing ASCII whitespace (space, \t, \n, \r, \f, \v).
std::string Trim(std::string_view text);

// The fields between separators, empty ones kept: Split("a,,b", ',') → {"a", "", "b"}; "" → {""}.
std::vector<std::string> Split(std::string_view text, char separator);

} // namespace Engine
