/*
 * Gives counters a lift above the tokens, an aiming point and a reusable icon pulse. Derived
 * classes supply the icon through IconTransform and call SetUpCounter from Start, which must come
 * before a pulse can play.
 */
#include "game/presentation/MoneyPopper/HudCounter.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

using namespace Engine;

Vec3 HudCounter::GetIconPosition() const {
	if (Transform* icon = IconTransform()) return icon->Position();
	return GetTransform().Position();
}

void HudCounter::BringForward(float time) {
	Ui::Canvas* canvas = parentCanvas.Get();
	if (!canvas) return;
	const int remembered = canvas->sortingOrder;
	canvas->sortingOrder = ForwardSortingOrder;
	// The callback holds a copy of the canvas handle, not this counter, and looks the canvas up
	// again when the time is over.
	Tw::DelayedCall(time, [target = parentCanvas, remembered] {
		if (Ui::Canvas* c = target.Get()) c->sortingOrder = remembered;
	});
}

void HudCounter::RestartPulse() {
	seq.Restart();
}

void HudCounter::SetUpCounter() {
	if (!parentCanvas.Get()) parentCanvas = Handle<Ui::Canvas>(Object().GetComponentInParent<Ui::Canvas>());
	Transform* icon = IconTransform();
	if (!icon) return;
	// Two steps of 0.1 s, up to 1.15 and back to 1, make a 0.2 s pulse.
	seq = Tw::NewSequence();
	seq.Append(Tw::DOScale(*icon, PulseScale, PulseHalfSeconds).SetEase(Tw::Ease::OutCirc));
	seq.Append(Tw::DOScale(*icon, 1.0f, PulseHalfSeconds).SetEase(Tw::Ease::InCirc));
	seq.SetAutoKill(false);
}

void HudCounter::OnDestroy() {
	seq.Kill();
}
