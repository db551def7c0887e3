/*
 * Builds changed copies of text and leaves the input untouched. Replacing and splitting share one
 * scan: find a hit, append the piece before it, move start past it, and append the remainder after
 * the loop.
 */
#include "engine/util/Text.h"

namespace Engine {

std::string ToUpperInvariant(std::string_view text) {
	std::string out(text);
	for (char& c : out)
		if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
	return out;
}

std::string ToLowerInvariant(std::string_view text) {
	std::string out(text);
	for (char& c : out)
		if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
	return out;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
	// An empty pattern matches at every position without moving start, so the loop would never
	// end.
	if (from.empty()) return std::string(text);
	std::string out;
	size_t start = 0;
	for (size_t hit = text.find(from); hit != std::string_view::npos; hit = text.find(from, start)) {
		out.append(text.substr(start, hit - start));
		out.append(to);
		// The search resumes in the source after the match, so inserted text is not replaced
		// again: "aaa" with "aa" to "b" gives "ba".
		start = hit + from.size();
	}
	out.append(text.substr(start));
	return out;
}

std::string Trim(std::string_view text) {
	constexpr std::string_view Whitespace = " \t\n\r\f\v";
	size_t first = text.find_first_not_of(Whitespace);
	if (first == std::string_view::npos) return "";
	size_t last = text.find_last_not_of(Whitespace);
	return std::string(text.substr(first, last - first + 1));
}

std::vector<std::string> Split(std::string_view text, char separator) {
	std::vector<std::string> fields;
	size_t start = 0;
	for (size_t hit = text.find(separator); hit != std::string_view::npos;
	     hit = text.find(separator, start)) {
		fields.emplace_back(text.substr(start, hit - start));
		start = hit + 1;
	}
	// The text after the last separator is a field even when empty, so "a," gives "a" and "".
	fields.emplace_back(text.substr(start));
	return fields;
}

} // namespace Engine
