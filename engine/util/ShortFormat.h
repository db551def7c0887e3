#pragma once
// fmt's format for short texts made often (the records the save pass asks for every frame): the
// text is laid out in a buffer on the stack and copied into its string once, where formatting
// straight into a string grows it piece by piece. A text longer than the buffer still comes out
// whole (the buffer moves to the heap). Takes a pattern compiled with FMT_COMPILE.

#include <cstddef>
#include <fmt/compile.h>
#include <iterator>
#include <string>

namespace Engine {

template <std::size_t Capacity = 128, class Pattern, class... Args>
std::string FormatShort(const Pattern& pattern, const Args&... args) {
	fmt::basic_memory_buffer<char, Capacity> text;
	fmt::format_to(std::back_inserter(text), pattern, args...);
	return std::string(text.data(), text.size());
}

} // namespace Engine
