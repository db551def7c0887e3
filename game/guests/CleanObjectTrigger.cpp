/*
 * Gathers cleaning time from workers standing in a zone and, once it reaches `timer`, cleans the
 * linked object and hides the zone. Enter and exit only switch the marker, mop, particles and
 * sound; the stay callback alone adds time. Hiding and showing go through ActivateTrigger, which
 * the linked object's Clean and UnClean also call, so the scale taken in Awake must be there
 * before either runs.
 */
#include "game/guests/CleanObjectTrigger.h"

#include "engine/services/Haptics.h"
#include "engine/tween/TransformTweens.h"
#include "game/guests/CleanAreaManager.h"
#include "game/guests/CleanableObject.h"
#include "game/progression/SkillSpeedUpgrade.h"
#include "game/world/Player.h"

using namespace Engine;

void CleanObjectTrigger::Awake() {
	// Taken here as well as at the first frame: an object made dirty in the same frame it appears
	// would otherwise show its zone at scale 0.
	firstScale = GetTransform().LocalScale();
}

void CleanObjectTrigger::Start() {
	firstScale = GetTransform().LocalScale();
	// A zone that ActivateTrigger(true) showed before this first frame stays visible; without the
	// flag, dirt laid early would have its zone hidden again here.
	if (!isScaleAnim && !shownBeforeStart) GetTransform().SetLocalScale(Vec3::Zero());
	SetBar(0.0f);
	if (auto* manager = CleanAreaManager::TryInstance()) cleanAreaManager = HandleOf(*manager);
}

void CleanObjectTrigger::OnEnable() {
	SetBar(0.0f);
}

void CleanObjectTrigger::ActivateTrigger(bool activate) {
	// Only a show is remembered. A hide before the first frame needs no flag, since Start hides
	// the zone anyway unless isScaleAnim is set.
	if (!HasStarted() && activate) shownBeforeStart = true;
	Tw::DOScale(GetTransform(), activate ? firstScale : Vec3::Zero(), ScaleSeconds);
}

bool CleanObjectTrigger::IsWorker(const Collider& other) {
	return other.CompareTag(PlayerTag) || other.CompareTag(CleanerTag);
}

void CleanObjectTrigger::OnTriggerEnter(Collider& other) {
	if (!IsWorker(other)) return;
	ScaleMarker(MarkerGrowth);
	if (isPlayerMobActive)
		if (auto* player = other.GetObject().GetComponent<Player>()) player->OnCleaning();
	if (auto* p = particle.Get()) p->Play();
	if (auto* manager = cleanAreaManager.Get()) manager->PlaySound();
}

void CleanObjectTrigger::OnTriggerStay(Collider& other, float stepTime) {
	if (!IsWorker(other)) return;
	// Each worker inside adds its own share, so two clean faster than one. With timer 1, a step of
	// 0.02 s at rate 2 adds 0.04, filling the bar in about 25 steps, or half a second.
	time += stepTime * SkillSpeedUpgrade::RateOf(other.GetObject());
	SetBar(time / timer);
	if (time >= timer) Finish();
}

void CleanObjectTrigger::Finish() {
	// Cleared before Clean raises its event, so the next dirt starts from an empty bar.
	time = 0.0f;
	SetBar(0.0f);
	if (auto* cleanable = cleanableObject.Get()) cleanable->Clean();
	ActivateTrigger(false);
	ScaleMarker(1.0f);
	if (auto* p = particle.Get()) p->Stop();
	Haptics::Play(HapticPreset::LightImpact);
}

void CleanObjectTrigger::OnTriggerExit(Collider& other) {
	if (!IsWorker(other)) return;
	ScaleMarker(1.0f);
	if (isPlayerMobActive)
		if (auto* player = other.GetObject().GetComponent<Player>()) player->OnCleaningFinished();
	if (auto* p = particle.Get()) p->Stop();
	if (auto* manager = cleanAreaManager.Get()) manager->StopSound();
}

void CleanObjectTrigger::SetBar(float value) const {
	if (auto* bar = image.Get()) bar->SetFillAmount(value);
}

// Scales from the fixed base, not the current size, so repeated entries never compound: 1.25 times
// 1.5 gives 1.875 each time.
void CleanObjectTrigger::ScaleMarker(float factor) const {
	if (auto* marker = interactionCanvas.Get())
		Tw::DOScale(*marker, interactionCanvasScale * factor, ScaleSeconds);
}
