/*
 * Lends out the room's queue, baths and pay pile through handles looked up on every call, so a
 * destroyed bath is passed over and a missing pile spawns nothing.
 */
#include "game/guests/BathSystem/Bathroom.h"

#include "game/framework/LayoutSystem/LayoutGroup3D.h"
#include "game/guests/BathSystem/Bath.h"
#include "game/guests/FacilityNotes.h"
#include "game/guests/LineSystem/Line.h"

using namespace Engine;

Line* Bathroom::GetLine() const {
	return line.Get();
}

Bath* Bathroom::GetAvailableBath() const {
	for (const auto& h : baths)
		if (Bath* bath = h.Get(); bath && bath->IsAvailable()) return bath;
	return nullptr;
}

Bath* Bathroom::ReserveBath(SceneObject& prisoner) {
	Bath* bath = GetAvailableBath();
	if (bath) bath->AddPrisoner(prisoner);
	return bath;
}

// The scan goes on after a match, so a guest holding two baths frees both.
void Bathroom::ReleaseBath(const SceneObject& prisoner) {
	for (const auto& h : baths)
		if (Bath* bath = h.Get(); bath && bath->prisoner.Get() == &prisoner) bath->RemovePrisoner();
}

void Bathroom::SpawnMoney(float amount) {
	if (auto* pile = moneyLayout.Get()) FacilityNotes::Spawn(*pile, cashTemplate, amount);
}
