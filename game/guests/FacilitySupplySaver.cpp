#include "game/guests/FacilitySupplySaver.h"

#include "engine/util/Log.h"
#include "game/guests/BathSystem/Bath.h"
#include "game/guests/Toilet.h"

bool FacilitySupplySaver::IsSupplied() const {
	const Bath* b = bath.Get();
	const Toilet* t = toilet.Get();
	return (b && b->HasTowel()) || (t && t->HasToiletPaper());
}

std::string FacilitySupplySaver::OnSave() {
	return IsSupplied() ? "1" : "0";
}

void FacilitySupplySaver::OnLoad(const std::string& data) {
	if (data != "0" && data != "1") {
		Engine::Log::Warning(std::string(MalformedLine) + data);
		return;
	}
	if (data == "0") return;
	// Before the first frame: each shows its supply in place from its first frame on.
	if (Bath* b = bath.Get()) b->hasTowel = true;
	if (Toilet* t = toilet.Get()) t->hasToiletPaper = true;
}
