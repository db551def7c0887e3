#pragma once
// Splitting one fuzzer input into the few choices a target makes (a culture, a file) and the text
// the parser reads.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "engine/util/Culture.h"

namespace Fuzz {

class Input {
public:
	Input(const uint8_t* data, size_t size) : text(reinterpret_cast<const char*>(data), size) {}

	// One byte (0 once the input is used up) as a choice among `count`.
	size_t Choose(size_t count) {
		if (text.empty()) return 0;
		const auto byte = static_cast<unsigned char>(text.front());
		text.remove_prefix(1);
		return byte % count;
	}
	// The game's cultures: invariant, en-US, de-DE, fr-FR, tr-TR.
	const Engine::Culture& PickCulture() {
		static constexpr std::string_view Names[] = {"", "en-US", "de-DE", "fr-FR", "tr-TR"};
		const Engine::Culture* culture = Engine::Culture::Find(Names[Choose(std::size(Names))]);
		return culture ? *culture : Engine::Culture::Invariant();
	}
	std::string_view Rest() const { return text; }

private:
	std::string_view text;
};

} // namespace Fuzz
