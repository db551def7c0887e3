/*
 * Writes a tray's count as text and, on load, adds the shortfall after checking the record.
 */
#include "game/world/MachineSystem/TraySaver.h"

#include "engine/util/Format.h"
#include "engine/util/Log.h"

std::string TraySaver::OnSave() {
	Tray* t = tray.Get();
	return Engine::FormatInt(t ? t->Count() : 0);
}

void TraySaver::OnLoad(const std::string& data) {
	Tray* t = tray.Get();
	if (!t) return;
	std::optional<int> saved = Engine::TryParseInt(data);
	if (!saved || *saved < 0 || *saved > MaxCount) {
		Engine::Log::Warning(std::string(MalformedLine) + data);
		return;
	}
	// A saved 5 with 3 held makes 2; a tray holding more keeps its items.
	int missing = *saved - t->Count();
	if (missing > 0) t->FillWithCollectable(missing);
}
