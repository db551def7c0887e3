/*
 * Starts four tweens together that carry a label to its target, scale it and tint its background
 * and text. They share one duration, so they end together.
 */
#include "game/presentation/MoneyPopper/LevelTextAnim.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

namespace {
void TintTo(Ui::Graphic* graphic, Color color, float seconds) {
	if (!graphic) return;
	// The tween's callbacks reach the graphic through this handle, not the raw pointer.
	const Handle<Ui::Graphic> h(graphic);
	Tw::To<Color>(
	    AnyHandle(h), [h] { return h->GetColor(); }, [h](Color c) { h->SetColor(c); }, color, seconds);
}
} // namespace

void LevelTextAnim::MoveAnim() {
	Transform* goal = target.Get();
	if (!goal) return;
	// The goal's position is read once here; the label does not follow a target that moves later.
	Tw::DOMove(GetTransform(), goal->Position(), MoveSeconds);
	Tw::DOScale(GetTransform(), 1.0f, MoveSeconds);
	TintTo(bg.Get(), targetColor, MoveSeconds);
	TintTo(textField.Get(), targetColor, MoveSeconds);
}
