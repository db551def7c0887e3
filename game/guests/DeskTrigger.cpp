/*
 * Checks guests in while the player or a receptionist stands at the desk, provided a guest is
 * waiting and a room is free. Each physics step adds time, and at processTime the line advances,
 * notes are laid and the count starts again. Line and room events separately drive the pointer
 * that calls the player to the desk. The paper sound has two switches: the saved setting mutes it,
 * and work at the desk enables it.
 */
#include "game/guests/DeskTrigger.h"

#include "engine/services/Haptics.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/framework/SettingsManager.h"
#include "game/guests/LineSystem/Line.h"
#include "game/guests/RoomManager.h"
#include "game/presentation/UIPointerManager.h"
#include "game/progression/MiniTaskSystem/MiniTaskSystem.h"
#include "game/world/CashSpawner.h"

using namespace Engine;
using TamrokGame::EventSystem::EventManager;

void DeskTrigger::Start() {
	if (auto* sound = paperSound.Get())
		sound->mute = SaveData::GetSettingState(SettingsManager::SoundKey) == 0;
	RoomManager& manager = RoomManager::Instance();
	roomManager = HandleOf(manager);
	Handle<DeskTrigger> self = HandleOf(*this);
	// Both events lead to one handler because the pointer depends on both: a new guest matters
	// only with a room free, and a freed room only with someone in line.
	manager.OnRoomAvailable.AddListener(self, &DeskTrigger::OnLineUpdated);
	if (Line* queue = line.Get()) queue->OnLineUpdated.AddListener(self, &DeskTrigger::OnLineUpdated);
}

// Paired with OnDisable, so a disabled desk hears no sound changes and enabling it again does not
// register twice.
void DeskTrigger::OnEnable() {
	EventManager::StartListening(AudioManager::OnSoundChanged, *this, &DeskTrigger::SoundChanged);
}
void DeskTrigger::OnDisable() {
	EventManager::StopListening(AudioManager::OnSoundChanged, *this, &DeskTrigger::SoundChanged);
}

void DeskTrigger::SoundChanged(int state) {
	if (auto* sound = paperSound.Get()) sound->mute = state == 0;
}

void DeskTrigger::OnLineUpdated() {
	const Line* queue = line.Get();
	const RoomManager* manager = roomManager.Get();
	ToggleUIPointer(queue && queue->Count() > 0 && manager && manager->HasAvailableRoom());
}

void DeskTrigger::ToggleUIPointer(bool state) {
	if (state)
		UIPointerManager::Instance().ActivateUIPointer(UIPointerManager::DeskPointer);
	else
		UIPointerManager::Instance().DeactivateUIPointer(UIPointerManager::DeskPointer);
}

// Asks the line for HasCustomer, while the pointer goes by Count, so a change to one test does not
// carry over to the other.
bool DeskTrigger::CanServe() const {
	const Line* queue = line.Get();
	const RoomManager* manager = roomManager.Get();
	return queue && queue->HasCustomer() && manager && manager->HasAvailableRoom();
}

void DeskTrigger::OnTriggerEnter(Collider& other) {
	if (other.CompareTag(PlayerTag)) ScaleMarker(MarkerGrowth);
}

void DeskTrigger::OnTriggerExit(Collider& other) {
	if (!other.CompareTag(PlayerTag)) return;
	ScaleMarker(1.0f);
	SetPaperSound(false);
}

void DeskTrigger::OnTriggerStay(Collider& other, float stepTime) {
	// Tested before the tag and on every step, so the bar empties and the sound stops as soon as
	// the line or the rooms run out, even with the player still standing there.
	if (!CanServe()) {
		SetFill(0.0f);
		SetPaperSound(false);
		return;
	}
	if (!other.CompareTag(PlayerTag) && !other.CompareTag(ReceptionistTag)) return;
	// The player and a receptionist both add to the same time, so together they serve faster.
	time += stepTime;
	SetFill(time / processTime);
	SetPaperSound(true);
	if (time >= processTime) CheckIn();
}

void DeskTrigger::CheckIn() {
	// Time past processTime is dropped, so each guest starts from zero. As this runs inside the
	// stay callback, a worker who remains goes straight on to the next guest.
	time = 0.0f;
	SetFill(0.0f);
	if (Line* queue = line.Get()) queue->AdvanceLine();
	// A site without a task chain has nothing to count; one made here would only log its emptiness.
	if (auto* tasks = MiniTaskSystem::TryInstance()) tasks->IncreaseStep(TakeInCustomerStep);
	if (CashSpawner* pile = cashSpawner.Get()) pile->CreateCash(NotesPerGuest);
	Haptics::Play(HapticPreset::LightImpact);
}

void DeskTrigger::SetFill(float value) const {
	// Skips equal values, since the stay callback asks for 0 on every step while nobody can be
	// served.
	if (auto* bar = fill.Get(); bar && bar->FillAmount() != value) bar->SetFillAmount(value);
}

void DeskTrigger::SetPaperSound(bool on) const {
	// Switches the source on and off and leaves `mute` alone, so working at the desk cannot undo
	// the player's sound setting.
	if (auto* sound = paperSound.Get()) sound->SetEnabled(on);
}

// Always scales from the base size, so entering again during a tween does not enlarge the marker
// further.
void DeskTrigger::ScaleMarker(float factor) const {
	if (auto* marker = interactionCanvas.Get())
		Tw::DOScale(*marker, interactionCanvasScale * factor, MarkerSeconds);
}
