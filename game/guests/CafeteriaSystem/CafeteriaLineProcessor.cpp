/*
 * Turns physics steps in the zone into serving time: each step either blocks the work or adds to
 * the clock, and a full clock advances the queue. The started flag stays set from one guest to the
 * next, so the start and end events and the marker's size change only when work begins and when it
 * is blocked.
 */
#include "game/guests/CafeteriaSystem/CafeteriaLineProcessor.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/framework/SettingsManager.h"
#include "game/guests/CafeteriaSystem/Cafeteria.h"
#include "game/guests/LineSystem/Line.h"

using namespace Engine;
using TamrokGame::EventSystem::EventManager;

void CafeteriaLineProcessor::Start() {
	if (auto* sound = plateSound.Get())
		sound->mute = SaveData::GetSettingState(SettingsManager::SoundKey) == 0;
	if (Transform* marker = interactionCanvas.Get()) interactionCanvasScale = marker->LocalScale();
}

void CafeteriaLineProcessor::OnEnable() {
	EventManager::StartListening(AudioManager::OnSoundChanged, *this, &CafeteriaLineProcessor::SoundChanged);
}
void CafeteriaLineProcessor::OnDisable() {
	EventManager::StopListening(AudioManager::OnSoundChanged, *this, &CafeteriaLineProcessor::SoundChanged);
}

void CafeteriaLineProcessor::SoundChanged(int state) {
	if (auto* sound = plateSound.Get()) sound->mute = state == 0;
}

bool CafeteriaLineProcessor::CanServe() const {
	const Line* queue = line.Get();
	const Cafeteria* truck = cafeteria.Get();
	return queue && queue->HasCustomer() && truck && truck->HasAvailableChair();
}

void CafeteriaLineProcessor::OnTriggerStay(Collider& other, float stepTime) {
	// Tested before the tags, so a body of either kind or none can block the counter.
	if (!CanServe()) {
		Block();
		return;
	}
	// Each tagged body adds its own step, so two in the zone fill a 3 s bar in 1.5 s.
	if (other.CompareTag(PlayerTag) || other.CompareTag(ProcessorTag)) Work(stepTime);
}

void CafeteriaLineProcessor::Block() {
	SetFill(0.0f);
	SetWork(false);
	// Block runs on every blocked step, and this keeps the end event to one per stretch of work.
	if (!processStarted) return;
	processStarted = false;
	OnEndProcess.Invoke();
	ScaleMarker(1.0f);
}

void CafeteriaLineProcessor::Work(float stepTime) {
	time += stepTime;
	// With 1.5 of 3 seconds done the bar shows 0.5; a zero process time shows it full instead of
	// dividing by zero.
	SetFill(processTime > 0.0f ? time / processTime : 1.0f);
	SetWork(true);
	if (!processStarted) {
		processStarted = true;
		OnStartProcess.Invoke();
		ScaleMarker(MarkerGrowth);
	}
	if (time < processTime) return;
	// The overshoot is dropped: a clock at 3.01 restarts at 0, not 0.01.
	time = 0.0f;
	SetFill(0.0f);
	if (Line* queue = line.Get()) queue->AdvanceLine();
	SetWork(false);
}

void CafeteriaLineProcessor::SetFill(float value) const {
	if (auto* bar = fill.Get(); bar && bar->FillAmount() != value) bar->SetFillAmount(value);
}

void CafeteriaLineProcessor::SetWork(bool working) const {
	if (auto* look = animator.Get(); look && look->Object().ActiveInHierarchy())
		look->SetBool(WorkParameter, working);
}

void CafeteriaLineProcessor::ScaleMarker(float factor) const {
	// Scales from the stored size, not the current one, so repeated calls do not compound: 2 grows
	// to 3 and returns to 2.
	if (Transform* marker = interactionCanvas.Get())
		Tw::DOScale(*marker, interactionCanvasScale * factor, MarkerSeconds);
}
