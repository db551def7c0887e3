/*
 * Runs a service station: while a worker stands in the zone and the queue's head has arrived, stay
 * steps add up time until processTime, then the head is served and the bar starts over. Enter and
 * exit keep a list of the workers present, which decides when a departure resets the station; the
 * stay steps do not read it. processStarted pairs each start event with one end event.
 */
#include "game/guests/LineSystem/LineProcessor.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/framework/SettingsManager.h"
#include "game/guests/LineSystem/Line.h"

using namespace Engine;
using TamrokGame::EventSystem::EventManager;

void LineProcessor::Start() {
	// The listener hears only later changes, so the saved state is read once here; 0 means muted.
	if (auto* sound = soundEffect.Get())
		sound->mute = SaveData::GetSettingState(SettingsManager::SoundKey) == 0;
}

void LineProcessor::OnEnable() {
	EventManager::StartListening(AudioManager::OnSoundChanged, *this, &LineProcessor::SoundChanged);
}
void LineProcessor::OnDisable() {
	EventManager::StopListening(AudioManager::OnSoundChanged, *this, &LineProcessor::SoundChanged);
}

void LineProcessor::SoundChanged(int state) {
	if (auto* sound = soundEffect.Get()) sound->mute = state == 0;
}

bool LineProcessor::IsWorker(const Collider& other) {
	return other.CompareTag(PlayerTag) || other.CompareTag(ProcessorTag);
}

void LineProcessor::OnTriggerEnter(Collider& other) {
	// One entry per entering collider, so the same object can be listed more than once.
	if (IsWorker(other)) processors.push_back(HandleOf(other.GetObject()));
}

// Any body standing here, worker or not, shows the block; only workers move the bar.
void LineProcessor::OnTriggerStay(Collider& other, float stepTime) {
	const Line* queue = line.Get();
	if (!queue || !queue->HasCustomer()) {
		SetFill(0.0f);
		SetWorking(false);
		StopProcess();
		return;
	}
	// Time is added per stay call, so two workers in the zone fill the bar twice as fast: a
	// process of 2 s takes 1 s.
	if (IsWorker(other)) Work(stepTime);
}

void LineProcessor::Work(float stepTime) {
	time += stepTime;
	// The bar shows the finished share: 1.5 s of a 3 s process fills it to 0.5.
	SetFill(time / processTime);
	SetWorking(true);
	if (!processStarted) {
		processStarted = true;
		OnStartProcess.Invoke();
	}
	if (time >= processTime) Serve();
}

// processStarted stays set: the next step sees the head gone and ends the process then.
void LineProcessor::Serve() {
	// Time past processTime is dropped, not carried over, so the next guest starts from an empty
	// bar.
	time = 0.0f;
	SetFill(0.0f);
	if (Line* queue = line.Get()) queue->AdvanceLine();
	if (auto* sound = soundEffect.Get(); sound && sound->IsActiveAndEnabled()) sound->Play();
	SetWorking(false);
}

void LineProcessor::OnTriggerExit(Collider& other) {
	if (!IsWorker(other)) return;
	const Handle<SceneObject> leaving = HandleOf(other.GetObject());
	// Removes one entry only: an object that entered with two worker colliders counts as present
	// until both have left.
	if (auto it = std::find(processors.begin(), processors.end(), leaving); it != processors.end())
		processors.erase(it);
	// A worker destroyed in the zone never leaves it; without dropping its entry the station
	// would never reset for the next guest.
	std::erase_if(processors, [](const Handle<SceneObject>& p) { return !p.IsAlive(); });
	// While another worker remains, the time gathered so far is kept and that worker carries on
	// from it.
	if (!processors.empty()) return;
	time = 0.0f;
	SetFill(0.0f);
	SetWorking(false);
	StopProcess();
}

void LineProcessor::StopProcess() {
	// Stay steps without an arrived head call this again and again; the flag lets the end event
	// through once per start.
	if (!processStarted) return;
	processStarted = false;
	OnEndProcess.Invoke();
}

void LineProcessor::SetFill(float value) const {
	// Called on every stay step, so the bar is written only when its value changes.
	if (auto* bar = fill.Get(); bar && bar->FillAmount() != value) bar->SetFillAmount(value);
}

void LineProcessor::SetWorking(bool working) const {
	if (auto* a = animator.Get(); a && a->IsActiveAndEnabled()) a->SetBool(WorkingParameter, working);
}
