#include "game/guests/CleanableSaver.h"

#include "engine/util/Log.h"
#include "game/guests/CleanableObject.h"

bool CleanableSaver::IsDirty() const {
	const CleanableObject* dirt = cleanableObject.Get();
	return dirt && !dirt->IsCleaned();
}

std::string CleanableSaver::OnSave() {
	return IsDirty() ? "1" : "0";
}

void CleanableSaver::OnLoad(const std::string& data) {
	if (data != "0" && data != "1") {
		Engine::Log::Warning(std::string(MalformedLine) + data);
		return;
	}
	keptDirty = data == "1";
	// At once, so the record reads dirty even while the place waits hidden for its area to show.
	if (CleanableObject* dirt = cleanableObject.Get(); dirt && keptDirty) dirt->isCleaned = false;
}

void CleanableSaver::Awake() {
	// Through UnClean as well as the flag, so whatever the scene hung on getting dirty (the stains,
	// the zone, a table place closed) shows as it did when the player left.
	if (CleanableObject* dirt = cleanableObject.Get(); dirt && keptDirty) dirt->UnClean();
	keptDirty = false;
}
