/*
 * Places dirty spots on free places at a fixed interval, up to maxCleanArea. StartCreating repeats
 * CreateCleanArea by name; that draws a place whose CleanPreset is available, marks it taken and
 * hands the preset to the new spot's CleanableObject. The count in currentCleanArea goes up only
 * once a spot has really been created. Separately, the audio source's mute follows the sound
 * setting, read in Start and then updated by event.
 */
#include "game/guests/CleanAreaManager.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/framework/SettingsManager.h"
#include "game/guests/CleanObjectTrigger.h"
#include "game/guests/CleanPreset.h"
#include "game/guests/CleanableObject.h"
#include "game/guests/ICarParkList.h"

using namespace Engine;
using TamrokGame::EventSystem::EventManager;

void CleanAreaManager::Start() {
	if (auto* own = GetComponent<AudioSource>()) audioSource = HandleOf(*own);
	if (auto* source = audioSource.Get())
		source->mute = SaveData::GetSettingState(SettingsManager::SoundKey) == 0;
}

void CleanAreaManager::OnEnable() {
	EventManager::StartListening(AudioManager::OnSoundChanged, *this, &CleanAreaManager::SoundChanged);
}
void CleanAreaManager::OnDisable() {
	EventManager::StopListening(AudioManager::OnSoundChanged, *this, &CleanAreaManager::SoundChanged);
}

void CleanAreaManager::StartCreating() {
	// The first spot also waits a full createRate.
	InvokeRepeating("CreateCleanArea", createRate, createRate);
}

// Asks through ICarParkList, so this class does not depend on CarParkManager; a car park with no
// spots counts as none.
bool CleanAreaManager::HasCarPark() {
	auto* carParks = FindFirstObjectOfType<ICarParkList>();
	return carParks && carParks->CarParkCount() > 0;
}

void CleanAreaManager::CreateCleanArea() {
	if (!HasCarPark() || currentCleanArea >= maxCleanArea) return;
	Transform* place = GetRandomCleanAreaPresets();
	if (!place || cleanAreaTemplates.empty()) return;
	// The preset is known to exist, because GetRandomCleanAreaPresets returns only places that
	// have one.
	auto* preset = place->GetObject().GetComponent<CleanPreset>();
	preset->isAvailable = false;
	const Prefab& spotTemplate = cleanAreaTemplates[static_cast<size_t>(
	    Random::Range(0, static_cast<int>(cleanAreaTemplates.size())))];
	SceneObject* spot = Instantiate(spotTemplate, place->Position(), place->Rotation()).Get();
	if (!spot) return;
	if (auto* zone = spot->GetComponentInChildren<CleanObjectTrigger>())
		if (auto* cleanable = zone->cleanableObject.Get()) cleanable->cleanPreset = HandleOf(*preset);
	// Grows from whatever scale the template has, so a template saved at full size would simply
	// appear.
	Tw::DOScale(spot->GetTransform(), Vec3::One(), SpotGrowSeconds);
	currentCleanArea += 1;
}

Transform* CleanAreaManager::GetRandomCleanAreaPresets() const {
	std::vector<Transform*> free;
	for (const auto& handle : cleanAreaPresets)
		if (auto* place = handle.Get())
			if (auto* preset = place->GetObject().GetComponent<CleanPreset>(); preset && preset->isAvailable)
				free.push_back(place);
	if (free.empty()) return nullptr;
	return free[static_cast<size_t>(Random::Range(0, static_cast<int>(free.size())))];
}

void CleanAreaManager::AddListNewAreas() {
	// Meant to be called once: a second call would list the same places again and make them more
	// likely to be drawn.
	cleanAreaPresets.insert(cleanAreaPresets.end(), cleanAreaPresetsPart2.begin(),
	                        cleanAreaPresetsPart2.end());
}

void CleanAreaManager::PlaySound() {
	if (auto* source = audioSource.Get(); source && source->IsActiveAndEnabled()) source->Play();
}

void CleanAreaManager::StopSound() {
	if (auto* source = audioSource.Get()) source->Stop();
}

void CleanAreaManager::SoundChanged(int state) {
	if (auto* source = audioSource.Get()) source->mute = state == 0;
}
