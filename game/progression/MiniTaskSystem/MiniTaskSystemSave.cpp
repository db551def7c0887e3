#include "game/progression/MiniTaskSystem/MiniTaskSystemSave.h"

#include <fmt/compile.h>

#include "engine/data/Json.h"
#include "engine/util/ShortFormat.h"

// Written by hand, exactly as the JSON writer would give it: the save pass asks for this record
// every frame, and building a JSON object for five numbers cost more than the rest of the pass.
// Laid out on the stack, so the record costs its digits and one string.
std::string MiniTaskSystemSave::Write() const {
	return Engine::FormatShort(
	    FMT_COMPILE(
	        R"({{"index":{},"repeatableIndex":{},"repeatableLoop":{},"swappedWithRepeatable":{},"activeCount":{}}})"),
	    index, repeatableIndex, repeatableLoop, swappedWithRepeatable, activeCount);
}

std::optional<MiniTaskSystemSave> MiniTaskSystemSave::Parse(std::string_view text) {
	auto r = Engine::Json::TryParse(text);
	if (!r || !r->is_object()) return std::nullopt;
	using Engine::Json::Value;
	MiniTaskSystemSave s;
	s.index = Value(*r, "index", 0);
	s.repeatableIndex = Value(*r, "repeatableIndex", 0);
	s.repeatableLoop = Value(*r, "repeatableLoop", 0);
	s.swappedWithRepeatable = Value(*r, "swappedWithRepeatable", false);
	s.activeCount = Value(*r, "activeCount", 0);
	return s;
}
