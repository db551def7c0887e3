/*
 * Runs a toilet through use, cleaning and refilling. The end of a use either takes the paper or
 * dirties the place; a cleaning also takes the paper, so refilling comes last in both cases. The
 * paper flag, the dirt and the guest's handle together decide whether it is free, and losing the
 * paper shows the zone for refilling.
 */
#include "game/guests/Toilet.h"

#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/framework/AudioRandomizer.h"
#include "game/guests/CleanableObject.h"
#include "game/progression/MiniTaskSystem/MiniTaskSystem.h"
#include "game/world/CashSpawner.h"

using namespace Engine;

namespace {
void CountStep(std::string_view key) {
	if (auto* tasks = MiniTaskSystem::TryInstance()) tasks->IncreaseStep(key);
}
} // namespace

void Toilet::Start() {
	if (CleanableObject* dirt = cleanableObject.Get())
		dirt->CleaningCompleted.AddListener(HandleOf(*this), &Toilet::OnClean);
	// Paper kept from the last session is in place already and wants no zone.
	if (hasToiletPaper) HideZoneNow();
}

bool Toilet::IsAvailable() const {
	const CleanableObject* dirt = cleanableObject.Get();
	// A toilet without a dirt object counts as clean, so paper and no guest are enough.
	return !prisoner.IsAlive() && hasToiletPaper && (!dirt || dirt->IsCleaned());
}

void Toilet::AddToiletPaper() {
	hasToiletPaper = true;
	HideZoneNow();
	CountStep(PlaceToiletPaperStep);
}

void Toilet::HideZoneNow() const {
	if (Transform* marker = interactionArea.Get()) {
		// A scale tween still running would go on resizing the marker after it was set to zero.
		Tw::Kill(*marker);
		marker->SetLocalScale(Vec3::Zero());
		marker->GetObject().SetActive(false);
	}
	if (Collider* zone = towelCollider.Get()) zone->SetEnabled(false);
}

void Toilet::StartUsing() {
	if (AudioRandomizer* sound = toiletSound.Get()) sound->PlayRandom();
	if (SceneObject* cover = censor.Get()) cover->SetActive(true);
	TurnDoor(0.0f);
}

void Toilet::StopUsing() {
	StopUsing(Random::Range(0, 2));
}

void Toilet::StopUsing(int draw) {
	// Without a living guest nothing happens, cash included, so the guest must be cleared after
	// this call, not before.
	if (!prisoner.IsAlive()) return;
	if (SceneObject* cover = censor.Get()) cover->SetActive(false);
	TurnDoor(DoorOpenYaw);
	// A draw of 1 uses up the paper; any other dirties the toilet, which without a dirt object
	// changes nothing.
	if (draw == 1) {
		ActivateInteractionArea();
	} else if (CleanableObject* dirt = cleanableObject.Get()) {
		dirt->UnClean();
	}
	if (CashSpawner* pile = cashSpawner.Get()) pile->CreateCash(NotesPerUse);
}

void Toilet::ActivateInteractionArea() {
	hasToiletPaper = false;
	ShowZone(true);
}

void Toilet::DisableInteractionArea() {
	hasToiletPaper = true;
	ShowZone(false);
}

void Toilet::OnClean() {
	CountStep(CleanToiletStep);
	ActivateInteractionArea();
}

void Toilet::ShowZone(bool shown) const {
	if (Transform* marker = interactionArea.Get()) {
		Tw::Kill(*marker);
		SceneObject& o = marker->GetObject();
		if (shown) o.SetActive(true);
		// When hiding, the marker stays active until it has shrunk; the collider below switches at
		// once.
		Tw::DOScale(*marker, shown ? Vec3::One() : Vec3::Zero(), ZoneSeconds)
		    .OnComplete([h = o.GetHandle(), shown] {
			    if (SceneObject* m = h.Get(); m && !shown) m->SetActive(false);
		    });
	}
	if (Collider* zone = towelCollider.Get()) zone->SetEnabled(shown);
}

void Toilet::TurnDoor(float yaw) const {
	if (Transform* d = door.Get()) Tw::DOLocalRotate(*d, {0, yaw, 0}, DoorSeconds);
}
