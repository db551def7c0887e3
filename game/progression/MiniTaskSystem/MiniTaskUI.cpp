/*
 * Draws the task the chain hands over and cross-fades between a task view and a claim view.
 * MiniTaskSystem calls SetMiniTask when an entry is shown or counts a step, and switches the claim
 * view on or off. A tap or the automatic timer goes back through Claim to the chain, which pays
 * and then hands over the next entry. The panel keeps its own copy of the entry, and the camera
 * focus and the idle hand hint take their target from it.
 */
#include "game/progression/MiniTaskSystem/MiniTaskUI.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/CameraSystem/CameraManager.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/progression/MiniTaskSystem/MiniTaskSO.h"
#include "game/progression/MiniTaskSystem/MiniTaskSystem.h"

using namespace Engine;
using Engine::Ui::CanvasGroup;
using TamrokGame::CameraSystem::CameraManager;
using TamrokGame::CameraSystem::CameraObject;
using TamrokGame::EventSystem::EventManager;

namespace {
CameraObject* FindCamera(std::string_view name) {
	for (const auto& h : CameraManager::Instance().cameraObjects)
		if (CameraObject* c = h.Get(); c && c->name == name) return c;
	return nullptr;
}
} // namespace

void MiniTaskUI::Start() {
	Handle<MiniTaskUI> self(this);
	if (auto* b = claimButton.Get()) b->onClick.AddListener(self, &MiniTaskUI::Claim);
	if (auto* b = focusButton.Get()) b->onClick.AddListener(self, &MiniTaskUI::Focus);
	if (auto* g = claimGroup.Get()) {
		g->interactable = false;
		g->blocksRaycasts = false;
	}
	// Treats the player as idle from the start, so a task handed over earlier gets its hand hint
	// without waiting for an event.
	OnIdle();
	if (auto* g = taskGroup.Get()) g->SetAlpha(0.0f);
	// The chain may have handed over its first task before this first frame: fade that one in
	// rather than leave it hidden until its first step.
	if (miniTask) {
		// SetMiniTask overwrites miniTask, so it is given a separate copy rather than a reference
		// into the member being assigned.
		const MiniTask shown = *miniTask;
		SetMiniTask(shown);
	}
}

void MiniTaskUI::OnEnable() {
	EventManager::StartListening(OnIdleEvent, *this, &MiniTaskUI::OnIdle);
	EventManager::StartListening(OnIdleExitEvent, *this, &MiniTaskUI::OnIdleExit);
}

void MiniTaskUI::OnDisable() {
	EventManager::StopListening(OnIdleEvent, *this, &MiniTaskUI::OnIdle);
	EventManager::StopListening(OnIdleExitEvent, *this, &MiniTaskUI::OnIdleExit);
}

void MiniTaskUI::SetMiniTask(const MiniTask& entry) {
	// Copied so that nothing here points into the chain's list. Progress still reads correctly
	// because the copy shares the task asset.
	miniTask = entry;
	if (auto* g = taskGroup.Get(); g && g->Alpha() <= 0.0f) Fade(taskGroup, 1.0f);
	const MiniTaskSO* task = entry.miniTaskSO;
	if (task) {
		if (auto* t = description.Get()) t->SetText(task->description);
		if (auto* t = count.Get())
			t->SetText(std::to_string(task->currentCount) + "/" + std::to_string(task->count));
		if (auto* s = countSlider.Get()) {
			s->maxValue = static_cast<float>(task->count);
			Handle<Ui::Slider> slider = countSlider;
			// The label jumps while the bar glides: on the step from 1 to 2 of 3, the text reads
			// "2/3" at once and the slider runs from where it stands to 2. On the last step the
			// chain redraws before it zeroes currentCount, so the bar still fills.
			Tw::To<float>(
			    AnyHandle(slider), [slider] { return slider ? slider->Value() : 0.0f; },
			    [slider](float v) {
				    if (auto* sl = slider.Get()) sl->SetValue(v);
			    },
			    static_cast<float>(task->currentCount), FadeSeconds);
		}
		if (auto* t = reward.Get()) t->SetText(std::to_string(task->reward));
		if (auto* i = icon.Get()) i->sprite = task->icon;
	}
	ShowSearchObjects(entry.HasTarget());
}

void MiniTaskUI::ShowSearchObjects(bool shown) {
	for (const auto& h : searchObjects)
		if (auto* o = h.Get()) o->SetActive(shown);
}

void MiniTaskUI::Focus() {
	// Ignoring calls while focused keeps one timer running, so an earlier one cannot cut a later
	// focus short. HasTarget also guarantees that the target dereferenced below exists.
	if (isFocused || !miniTask || !miniTask->HasTarget()) return;
	ToggleHand(false);
	isFocused = true;
	if (CameraObject* camera = FindCamera(FocusCamera)) {
		// Shown beside the follow camera rather than through ActivateWithName, which would hide the
		// current camera and leave nothing to fall back to; the focus camera's priority wins.
		camera->ActivateCamera();
		CameraManager::Instance().ChangeTarget(FocusCamera, &miniTask->target->GetTransform());
	}
	Handle<MiniTaskUI> self(this);
	Tw::DelayedCall(FocusSeconds, [self] {
		MiniTaskUI* ui = self.Get();
		if (!ui) return;
		// Cleared before the camera lookup, so focusing works again even when no focus camera is
		// found.
		ui->isFocused = false;
		if (CameraObject* camera = FindCamera(FocusCamera)) camera->DeactivateCamera();
	}).SetTarget(AnyHandle(self));
}

void MiniTaskUI::Fade(Handle<CanvasGroup> group, float alpha) {
	if (!group) return;
	// The tween outlives this call, so it holds a handle: a group destroyed mid-fade is no longer
	// written to.
	Tw::To<float>(
	    AnyHandle(group), [group] { return group ? group->Alpha() : 0.0f; },
	    [group](float v) {
		    if (auto* g = group.Get()) g->SetAlpha(v);
	    },
	    alpha, FadeSeconds);
}

void MiniTaskUI::SetClaimView(bool shown) {
	if (auto* g = claimGroup.Get()) {
		// Input switches at once, not with the fade, so a claim button that is fading out no
		// longer takes taps.
		g->interactable = shown;
		g->blocksRaycasts = shown;
	}
	Fade(claimGroup, shown ? 1.0f : 0.0f);
	Fade(taskGroup, shown ? 0.0f : 1.0f);
	// Killed in both directions: hiding the view cancels the pending claim, and showing it again
	// restarts the wait instead of leaving two timers.
	autoClaimTween.Kill();
}

void MiniTaskUI::ActivateClaimButton() {
	SetClaimView(true);
	Handle<MiniTaskUI> self(this);
	autoClaimTween = Tw::DelayedCall(AutoClaimSeconds, [self] {
		                 if (auto* ui = self.Get()) ui->Claim();
	                 }).SetTarget(AnyHandle(self));
}

void MiniTaskUI::DeactivateClaimButton() {
	SetClaimView(false);
}

// The kill comes after the chain has moved on, so an entry that arrives already completed shows
// its claim view but waits for a tap.
void MiniTaskUI::Claim() {
	MiniTaskSystem::Instance().Claim();
	autoClaimTween.Kill();
}

void MiniTaskUI::ToggleHand(bool state) {
	if (auto* h = hand.Get()) h->SetActive(state);
}

void MiniTaskUI::OnIdle() {
	if (miniTask && miniTask->HasTarget() && !disableHand) ToggleHand(true);
}

void MiniTaskUI::OnIdleExit() {
	ToggleHand(false);
}

// The chain launches the reward money from here; a panel without an icon uses its own position.
Vec3 MiniTaskUI::IconPosition() const {
	if (auto* i = icon.Get()) return i->GetTransform().Position();
	return GetTransform().Position();
}
