/*
 * Each Update drops a destroyed target, projects the current one through the main camera and lets
 * PlacePointer decide whether and where the arrow shows. PushTarget, PopTarget and HasTarget share
 * the target and its queue, and first call SkipDeadTarget so that they act on a live target where
 * one is left.
 */
#include "game/presentation/UIPointer.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Screen.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "game/presentation/PointerPlacement.h"

using namespace Engine;

float UIPointer::AdHeight() {
	return AdHeightFor(Screen::Dpi(), Screen::Height());
}

void UIPointer::ReadScreen() {
	w = Screen::Width();
	h = Screen::Height();
	m = {static_cast<float>(w / 2), static_cast<float>(h / 2), 0};
}

void UIPointer::Awake() {
	ReadScreen();
}

void UIPointer::Start() {
	ReadScreen();
	mainCam = Handle<Camera>(Camera::Main());
	uiRect = Handle<Ui::RectTransform>(GetComponent<Ui::RectTransform>());
	// Hidden until an Update finds the target off the screen.
	GetTransform().SetLocalScale(Vec3::Zero());
	adHeight = AdHeight();
	Log::Info("Ad Height: " + FormatFloat(adHeight));
	Log::Info("Screen DPI: " + FormatFloat(Screen::Dpi()));
	Log::Info("Screen Height: " + FormatInt(h));
}

void UIPointer::SkipDeadTarget() {
	// If the queue runs out, target keeps its dead handle, which Update tells apart from an empty
	// one.
	while (!target.Get() && !targets.empty()) {
		target = targets.front();
		targets.erase(targets.begin());
	}
}

bool UIPointer::HasTarget() {
	SkipDeadTarget();
	return target.Get() != nullptr;
}

void UIPointer::PushTarget(Transform& t) {
	if (HasTarget())
		targets.push_back(Handle<Transform>(&t));
	else
		target = Handle<Transform>(&t);
}

bool UIPointer::PopTarget(Transform* t) {
	// Skipping first can promote `t` itself: with A destroyed and B, C waiting, popping B makes B
	// current, matches it below and leaves C current.
	SkipDeadTarget();
	const Handle<Transform> popped(t);
	if (t && popped == target) {
		target = {};
		SkipDeadTarget();
	} else if (t) {
		auto it = std::find(targets.begin(), targets.end(), popped);
		if (it != targets.end()) targets.erase(it);
	}
	return target.Get() != nullptr;
}

void UIPointer::ClearTargets() {
	targets.clear();
}

void UIPointer::Update(float) {
	if (!HasTarget()) {
		// A target destroyed with nothing behind it: nothing left to point at.
		if (!target.IsNull()) GetTransform().SetLocalScale(Vec3::Zero());
		return;
	}
	const Camera* camera = mainCam.Get();
	if (!camera) return;
	const PointerPlacement placed =
	    PlacePointer(camera->WorldToScreenPoint(target->Position()), w, h, spacing, adHeight);
	Transform& tr = GetTransform();
	if (!placed.visible) {
		// Scale rather than deactivation hides it, so Update keeps running and can show it again.
		tr.SetLocalScale(Vec3::Zero());
		return;
	}
	tr.SetLocalScale(Vec3::One());
	tr.SetPosition(placed.position);
	const Vec3 euler = tr.LocalEulerAngles();
	tr.SetLocalEulerAngles({euler.x, euler.y, placed.angleDegrees});
	// Done after the turn above, which would otherwise tilt this child along with the arrow.
	if (Transform* upright = counterImage.Get()) upright->SetUp(Vec3::Up());
	if (Ui::Image* arrow = image.Get()) arrow->sprite = arrowSprite;
}
