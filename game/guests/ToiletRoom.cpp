/*
 * Hands toilets to guests and runs the room's two displays, the pointer and the wall fade. A
 * reservation lives only in the toilet's own `prisoner` handle, so the room keeps no list of its
 * own. Whoever calls ReserveToilet must call ReleaseToilet with the same guest afterwards.
 */
#include "game/guests/ToiletRoom.h"

#include "engine/tween/Tweens.h"
#include "game/guests/LineSystem/Line.h"
#include "game/guests/Toilet.h"
#include "game/presentation/UIPointerManager.h"

using namespace Engine;

void ToiletRoom::Start() {
	if (Line* queue = line.Get())
		queue->OnLineUpdated.AddListener(HandleOf(*this), &ToiletRoom::OnLineUpdated);
}

Toilet* ToiletRoom::GetAvailableToilet() const {
	for (const auto& h : toilets)
		if (Toilet* t = h.Get(); t && t->IsAvailable()) return t;
	return nullptr;
}

Toilet* ToiletRoom::ReserveToilet(SceneObject& prisoner) const {
	Toilet* t = GetAvailableToilet();
	if (t) t->AddPrisoner(prisoner);
	return t;
}

void ToiletRoom::ReleaseToilet(const SceneObject& prisoner) const {
	for (const auto& h : toilets)
		if (Toilet* t = h.Get(); t && t->prisoner.Get() == &prisoner) t->RemovePrisoner();
}

void ToiletRoom::OnLineUpdated() {
	const Line* queue = line.Get();
	ToggleUIPointer(queue && queue->Count() > 0);
}

void ToiletRoom::ToggleUIPointer(bool state) const {
	auto* pointers = UIPointerManager::TryInstance();
	if (!pointers) return;
	if (state)
		pointers->ActivateUIPointer(UIPointerManager::ToiletPointer);
	else
		pointers->DeactivateUIPointer(UIPointerManager::ToiletPointer);
}

// Each tween looks its wall up again through the handle on every read and write, so a wall
// destroyed during the fade is skipped; the 1.0 only stands in for the alpha of a missing one.
void ToiletRoom::FadeWalls(float alpha) const {
	for (const auto& h : materials) {
		MeshRenderer* wall = h.Get();
		if (!wall) continue;
		Tw::To(
		    AnyHandle(h), [h] { return h.Get() ? h.Get()->MaterialInstance().color.a : 1.0f; },
		    [h](float a) {
			    if (MeshRenderer* w = h.Get()) w->MaterialInstance().color.a = a;
		    },
		    alpha, FadeSeconds);
	}
}
