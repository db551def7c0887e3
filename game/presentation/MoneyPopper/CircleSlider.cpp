/*
 * Animates a circular fill towards a given value, with one tween at a time.
 */
#include "game/presentation/MoneyPopper/CircleSlider.h"

#include "engine/tween/Tweens.h"

using namespace Engine;

void CircleSlider::SetValue(float v) {
	// Holds the target at once, while the drawn fill catches up.
	value = v;
	SetFill(v);
}

void CircleSlider::SetFill(float fill) {
	lerpTween.Kill();
	Ui::Image* target = image.Get();
	if (!target) return;
	const Handle<Ui::Image> h(target);
	lerpTween = Tw::To<float>(
	    AnyHandle(h), [h] { return h->FillAmount(); }, [h](float f) { h->SetFillAmount(f); }, fill,
	    FillSeconds);
}

void CircleSlider::Reset() {
	// Stopped first, or a running tween would overwrite the zero.
	lerpTween.Kill();
	value = 0.0f;
	if (Ui::Image* target = image.Get()) target->SetFillAmount(0.0f);
}
