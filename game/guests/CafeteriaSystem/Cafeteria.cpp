/*
 * Gives out chairs and keeps the food pointer in step with them: a reservation shows it, and a
 * release hides it once no chair holds a guest. Chairs add themselves to the list, whose order
 * does not matter because each search runs over a shuffled copy.
 */
#include "game/guests/CafeteriaSystem/Cafeteria.h"

#include <algorithm>

#include "game/framework/ExtensionMethods.h"
#include "game/framework/LayoutSystem/LayoutGroup3D.h"
#include "game/guests/CafeteriaSystem/Chair.h"
#include "game/guests/FacilityNotes.h"
#include "game/guests/LineSystem/Line.h"
#include "game/presentation/UIPointerManager.h"

using namespace Engine;

Line* Cafeteria::Getline() const {
	return line.Get();
}

Chair* Cafeteria::ReserveChair(SceneObject& customer) {
	Chair* chair = GetAvailableChair();
	if (!chair) return nullptr;
	chair->SetCustomer(&customer);
	if (auto* pointers = UIPointerManager::TryInstance())
		pointers->ActivateUIPointer(UIPointerManager::FoodPointer);
	return chair;
}

void Cafeteria::ReleaseChair(Chair& chair) {
	// Cleared before the test below, which would otherwise still count this chair as occupied.
	chair.SetCustomer(nullptr);
	if (!AllIsAvailable()) return;
	if (auto* pointers = UIPointerManager::TryInstance())
		pointers->DeactivateUIPointer(UIPointerManager::FoodPointer);
}

Chair* Cafeteria::GetAvailableChair() const {
	for (const auto& h : ExtensionMethods::ShuffleAlloc(chairs))
		if (Chair* chair = h.Get(); chair && chair->IsAvailable()) return chair;
	return nullptr;
}

bool Cafeteria::AllIsAvailable() const {
	return std::ranges::all_of(chairs, [](const Handle<Chair>& h) {
		const Chair* chair = h.Get();
		// Reads the plain flag, so a free but dirty chair counts as empty, as does a destroyed
		// one.
		return !chair || chair->isAvailable;
	});
}

void Cafeteria::AddChair(Chair& chair) {
	const Handle<Chair> h = HandleOf(chair);
	// Adding the same chair twice leaves one entry, so the shuffle does not favour it.
	if (std::ranges::find(chairs, h) == chairs.end()) chairs.push_back(h);
}

void Cafeteria::RemoveChair(Chair& chair) {
	std::erase(chairs, HandleOf(chair));
}

void Cafeteria::SpawnMoney(float amount) {
	if (auto* pile = moneyLayout.Get()) FacilityNotes::Spawn(*pile, cashTemplate, amount);
}
