/*
 * Drives a step from Update: FirstFrame once, then CheckStep each frame, until Next asks the
 * manager to move on and so disables the step. The shared helpers work through handles and do
 * nothing when their object is gone.
 */
#include "game/progression/TutorialSystem/TutorialStepChecker.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/progression/TutorialSystem/TutorialArrow.h"
#include "game/progression/TutorialSystem/TutorialManager.h"

using namespace Engine;

void TutorialStepChecker::Next() {
	TutorialManager::Instance().NextTutorial();
}

void TutorialStepChecker::Update(float) {
	// The flag is not reset, so a step enabled again goes straight to CheckStep.
	if (!firstFrameDone) {
		firstFrameDone = true;
		FirstFrame();
		// Without this return, CheckStep could call Next a second time and skip the following
		// step.
		if (!IsActiveAndEnabled()) return; // the first frame finished the step
	}
	CheckStep();
}

namespace {
TutorialArrow* SharedArrow() {
	TutorialManager* manager = TutorialManager::TryInstance();
	return manager ? manager->arrow.Get() : nullptr;
}

void Show(const Handle<SceneObject>& h, bool shown) {
	if (SceneObject* o = h.Get()) o->SetActive(shown);
}
} // namespace

void TutorialStepChecker::ShowArrow(Transform& target) {
	if (TutorialArrow* arrow = SharedArrow()) {
		arrow->SetTarget(target);
		arrow->GetObject().SetActive(true);
	}
}

void TutorialStepChecker::HideArrow() {
	if (TutorialArrow* arrow = SharedArrow()) arrow->GetObject().SetActive(false);
}

// The delayed calls hold only the handle, so the hide stays scheduled even if the step ends during
// the cut. Both times count from now: the defaults show the camera for 1.5 - 0.25 = 1.25 s.
void TutorialStepChecker::CameraCut(Handle<SceneObject> cam, float showAt, float hideAt) {
	if (!cam.IsAlive()) return;
	if (showAt <= 0.0f)
		Show(cam, true);
	else
		Tw::DelayedCall(showAt, [cam] { Show(cam, true); });
	Tw::DelayedCall(hideAt, [cam] { Show(cam, false); });
}

void TutorialStepChecker::StartPulse(Handle<SceneObject> circle) {
	SceneObject* o = circle.Get();
	if (!o) return;
	o->SetActive(true);
	if (o->GetTransform().ChildCount() == 0) return;
	Transform& ring = o->GetTransform().GetChild(0);
	// An earlier pulse is ended first, so two endless scalings don't compete for the same ring.
	Tw::Kill(ring);
	Tw::DOScale(ring, PulseScale, PulseSeconds).SetLoops(-1, Tw::LoopType::Yoyo).SetUpdate(true);
}

void TutorialStepChecker::StopPulse(Handle<SceneObject> circle) {
	SceneObject* o = circle.Get();
	if (!o) return;
	// The pulse loops without end, so it has to be killed here as well as hidden.
	if (o->GetTransform().ChildCount() > 0) Tw::Kill(o->GetTransform().GetChild(0));
	o->SetActive(false);
}
