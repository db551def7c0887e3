/*
 * Tweens the image from its present fill to full at an even speed, with `fill` holding the one
 * running tween that both methods kill first.
 */
#include "game/presentation/Gauges/BarController.h"

#include "engine/tween/Tweens.h"

using namespace Engine;

void BarController::StartTimer() {
	fill.Kill();
	isRunning = true;
	Ui::Image* image = bar.Get();
	if (!image) return;
	const Handle<Ui::Image> h(image);
	// Only the empty part is timed: timer 2, fill 0.25 and rate 1 give 1.5 s, and rate 2 gives 3
	// s.
	const float seconds = timer * (1.0f - image->FillAmount()) * rate;
	fill = Tw::To<float>(
	           AnyHandle(h), [h] { return h->FillAmount(); }, [h](float f) { h->SetFillAmount(f); }, 1.0f,
	           seconds)
	           .SetEase(Tw::Ease::Linear)
	           .OnComplete([self = HandleOf(*this), h] {
		           BarController* me = self.Get();
		           if (!me) return;
		           me->OnBarCompleted.Invoke();
		           if (Ui::Image* image = h.Get()) image->SetFillAmount(0.0f);
	           });
}

void BarController::StopTimer() {
	fill.Kill();
	isRunning = false;
}
