/*
 * Drives the looks through handles that are resolved at the moment of use, so a missing or
 * destroyed label, image, border or camera makes the call do nothing. No state is kept here: the
 * pulse and the fill run as tweens, and the camera's hiding runs as a routine of the component
 * passed in.
 */
#include "game/world/PurchaseSystem/AreaVisuals.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace AreaVisuals {

Tw::Sequence StartPulse(Handle<SceneObject> borders, float scale) {
	SceneObject* b = borders.Get();
	if (!b) return {};
	Tw::Sequence seq = Tw::NewSequence();
	seq.Append(Tw::DOScale(b->GetTransform(), scale, PulseSeconds));
	seq.Append(Tw::DOScale(b->GetTransform(), 1.0f, PulseSeconds));
	seq.SetLoops(-1).SetLink(*b);
	return seq;
}

// With a start price of 100 and 25 still owed the share is 0.75; an overshoot to -5 gives 1.05,
// which is not clamped here.
float PaidShare(int price, int startingPrice) {
	if (startingPrice <= 0) return 1.0f;
	return 1.0f - static_cast<float>(price) / static_cast<float>(startingPrice);
}

void ShowText(Handle<Ui::Text> label, const std::string& text) {
	if (Ui::Text* t = label.Get()) t->SetText(text);
}

void SetFill(Handle<Ui::Image> fill, float share) {
	if (Ui::Image* image = fill.Get()) image->SetFillAmount(share);
}

void TweenFill(Handle<Ui::Image> fill, float share) {
	if (!fill.IsAlive()) return;
	// Both lambdas look the image up again on each call, since it may be destroyed while the tween
	// is still running.
	Tw::To<float>(
	    AnyHandle(fill), [fill] { return fill.Get() ? fill.Get()->FillAmount() : 0.0f; },
	    [fill](float v) {
		    if (Ui::Image* image = fill.Get()) image->SetFillAmount(v);
	    },
	    share, FillSeconds);
}

namespace {
// The handle is taken by value, so the routine holds its own copy across the wait.
Routine HideLater(Handle<VirtualCamera> camera, float seconds) {
	co_await WaitForSeconds(seconds);
	HideCamera(camera);
}
} // namespace

void ShowCamera(Component& owner, Handle<VirtualCamera> camera, float seconds) {
	VirtualCamera* cam = camera.Get();
	if (!cam) return;
	cam->Object().SetActive(true);
	owner.StartRoutine(HideLater(camera, seconds));
}

void HideCamera(Handle<VirtualCamera> camera) {
	if (VirtualCamera* cam = camera.Get()) cam->Object().SetActive(false);
}

} // namespace AreaVisuals
