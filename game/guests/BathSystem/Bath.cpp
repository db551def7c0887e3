/*
 * Laying a towel sets hasTowel and closes the towel zone; bathing switches the sound, censor, door
 * and water together, and its end reverses them and uses up the towel. A bath that stays clean
 * reopens its zone at once, a dirty one when CleaningCompleted fires. The guest's handle is set
 * and cleared apart from these calls, so ending a bath does not by itself release the guest.
 */
#include "game/guests/BathSystem/Bath.h"

#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/framework/SettingsManager.h"
#include "game/guests/CleanableObject.h"

using namespace Engine;
using TamrokGame::EventSystem::EventManager;

void Bath::Start() {
	if (auto* sound = bathSound.Get())
		sound->mute = SaveData::GetSettingState(SettingsManager::SoundKey) == 0;
	if (SceneObject* model = towel.Get()) {
		// The model's full size must be taken before the scale is zeroed, because AddTowel grows
		// the towel back to it.
		towelScale = model->GetTransform().LocalScale();
		if (!hasTowel) model->GetTransform().SetLocalScale(Vec3::Zero());
	}
	CleanableObject* dirt = cleanableObject.Get();
	// A towel kept from the last session lies there already and wants no zone; a bath left dirty
	// opens its zone once cleaned.
	if (hasTowel || (dirt && !dirt->IsCleaned()))
		HideInteractionArea();
	else if (Transform* marker = interactionArea.Get()) {
		marker->GetObject().SetActive(true);
		Tw::DOScale(*marker, Vec3::One(), ZoneSeconds);
	}
	if (dirt) dirt->CleaningCompleted.AddListener(HandleOf(*this), &Bath::ActivateInteractionArea);
}

void Bath::OnEnable() {
	EventManager::StartListening(AudioManager::OnSoundChanged, *this, &Bath::SoundChanged);
}
void Bath::OnDisable() {
	EventManager::StopListening(AudioManager::OnSoundChanged, *this, &Bath::SoundChanged);
}

// Mute follows the sound setting while the source's enabled state follows the bathing, so a change
// of setting never starts or stops the sound of a bath.
void Bath::SoundChanged(int state) {
	if (auto* sound = bathSound.Get()) sound->mute = state == 0;
}

void Bath::AddTowel() {
	// Counts at once, while the model still grows for TowelSeconds, so a second towel is already
	// turned away during the animation.
	hasTowel = true;
	if (SceneObject* model = towel.Get()) Tw::DOScale(model->GetTransform(), towelScale, TowelSeconds);
	HideInteractionArea();
}

void Bath::StartBathing() {
	if (auto* sound = bathSound.Get()) sound->SetEnabled(true);
	Show(censor, true);
	TurnDoor(0.0f);
	Show(waterParticle, true);
}

void Bath::StopBathing() {
	if (auto* sound = bathSound.Get()) sound->SetEnabled(false);
	Show(censor, false);
	TurnDoor(DoorOpenYaw);
	Show(waterParticle, false);
	if (SceneObject* model = towel.Get()) Tw::DOScale(model->GetTransform(), Vec3::Zero(), TowelSeconds);
	// Cleared before the zone can reopen, because BathTrigger lays no towel while the flag is set.
	hasTowel = false;
	// Dirty: the cleaning zone shows and the towel zone waits for the cleaning to open it.
	if (DrawDirt() == 0) {
		if (CleanableObject* dirt = cleanableObject.Get()) dirt->UnClean();
		return;
	}
	ActivateInteractionArea();
}

void Bath::ActivateInteractionArea() {
	if (Transform* marker = interactionArea.Get()) {
		marker->GetObject().SetActive(true);
		Tw::DOScale(*marker, Vec3::One(), ZoneSeconds);
	}
	if (Collider* zone = towelCollider.Get()) zone->SetEnabled(true);
}

void Bath::HideInteractionArea() {
	if (Transform* marker = interactionArea.Get()) {
		marker->GetObject().SetActive(false);
		// Dropped to zero without a tween, so the next opening grows the marker from nothing.
		marker->SetLocalScale(Vec3::Zero());
	}
	if (Collider* zone = towelCollider.Get()) zone->SetEnabled(false);
}

void Bath::TurnDoor(float yaw) const {
	if (Transform* d = door.Get()) Tw::DOLocalRotate(*d, {0, yaw, 0}, DoorSeconds);
}

void Bath::Show(const Handle<SceneObject>& part, bool shown) const {
	if (SceneObject* o = part.Get()) o->SetActive(shown);
}

// The default draw gives 0 or 1, as the upper bound 2 is left out. A dirtDraw set from outside
// replaces it, and StopBathing treats any result but 0 as clean.
int Bath::DrawDirt() const {
	return dirtDraw ? dirtDraw() : Random::Range(0, 2);
}
