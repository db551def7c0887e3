#include "game/progression/MiniTaskSystem/MiniTaskSystemSave.h"

#include "engine/data/Json.h"

std::string MiniTaskSystemSave::Write() const {
	Engine::Json::Record r = Engine::Json::Record::object();
	r["index"] = index;
	r["repeatableIndex"] = repeatableIndex;
	r["repeatableLoop"] = repeatableLoop;
	r["swappedWithRepeatable"] = swappedWithRepeatable;
	r["activeCount"] = activeCount;
	return Engine::Json::Write(r);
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
