/*
 * Spawns grass patches on a repeating timer and controls one sound source. A tick picks a random
 * free spot and a random template, marks the spot taken and counts the patch; GrassPreset::Clean
 * later frees the spot and lowers the count. Muting starts from the saved setting and then follows
 * the sound-changed event while the component is enabled.
 */
#include "game/side/GrassSystem/GrassCleanAreaManager.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/framework/SettingsManager.h"
#include "game/guests/CleanPreset.h"
#include "game/guests/ICarParkList.h"
#include "game/side/GrassSystem/GrassPreset.h"

using namespace Engine;
using TamrokGame::EventSystem::EventManager;

void GrassCleanAreaManager::Start() {
	if (auto* own = GetComponent<AudioSource>()) audioSource = HandleOf(*own);
	if (auto* source = audioSource.Get())
		source->mute = SaveData::GetSettingState(SettingsManager::SoundKey) == 0;
}

void GrassCleanAreaManager::OnEnable() {
	EventManager::StartListening(AudioManager::OnSoundChanged, *this, &GrassCleanAreaManager::SoundChanged);
}
void GrassCleanAreaManager::OnDisable() {
	EventManager::StopListening(AudioManager::OnSoundChanged, *this, &GrassCleanAreaManager::SoundChanged);
}

void GrassCleanAreaManager::StartCreating() {
	// The method is found by this string, so it must match the name in the header's message table.
	InvokeRepeating("CreateCleanArea", createRate, createRate);
}

void GrassCleanAreaManager::CreateCleanArea() {
	auto* carParks = FindFirstObjectOfType<ICarParkList>();
	// A tick that cannot place a patch is dropped, and the next try comes createRate seconds
	// later.
	if (!carParks || carParks->CarParkCount() == 0 || currentCleanArea >= maxCleanArea) return;
	Transform* spot = RandomFreeSpot();
	if (!spot || cleanAreaTemplates.empty()) return;
	auto* preset = spot->GetObject().GetComponent<CleanPreset>();
	// The upper bound is exclusive: three templates give an index from 0 to 2.
	const Prefab& patchTemplate = cleanAreaTemplates[static_cast<size_t>(
	    Random::Range(0, static_cast<int>(cleanAreaTemplates.size())))];
	SceneObject* patch = Instantiate(patchTemplate, spot->Position(), spot->Rotation()).Get();
	if (!patch) return;
	// Claimed only once the patch exists, so a failed Instantiate leaves the spot free.
	preset->isAvailable = false;
	// This handle is what makes the patch count as spawned, so it must be set before the patch's
	// Start tests it.
	if (auto* grass = patch->GetComponent<GrassPreset>()) grass->cleanPreset = HandleOf(*preset);
	Tw::DOScale(patch->GetTransform(), Vec3::One(), GrowSeconds).SetLink(*patch);
	currentCleanArea += 1;
}

Transform* GrassCleanAreaManager::RandomFreeSpot() const {
	std::vector<Transform*> free;
	for (const auto& handle : cleanAreaPresets)
		if (auto* spot = handle.Get())
			if (auto* preset = spot->GetObject().GetComponent<CleanPreset>(); preset && preset->isAvailable)
				free.push_back(spot);
	if (free.empty()) return nullptr;
	return free[static_cast<size_t>(Random::Range(0, static_cast<int>(free.size())))];
}

void GrassCleanAreaManager::AddListNewAreas() {
	cleanAreaPresets.insert(cleanAreaPresets.end(), cleanAreaPresetsPart2.begin(),
	                        cleanAreaPresetsPart2.end());
}

void GrassCleanAreaManager::PlaySound() {
	if (auto* source = audioSource.Get(); source && !source->IsPlaying()) source->Play();
}

void GrassCleanAreaManager::StopSound() {
	if (auto* source = audioSource.Get()) source->Stop();
}

void GrassCleanAreaManager::SoundChanged(int state) {
	if (auto* source = audioSource.Get()) source->mute = state == 0;
}
