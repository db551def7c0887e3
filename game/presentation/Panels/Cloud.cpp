/*
 * Tweens the anchored position from where the cloud is now, not from its opposite rest position.
 * The earlier move is killed first, so Close can interrupt Open midway.
 */
#include "game/presentation/Panels/Cloud.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;

void Cloud::MoveTo(Vec2 to, bool opening) {
	auto* rect = GetComponent<Ui::RectTransform>();
	if (!rect) return;
	const Handle<Ui::RectTransform> h(rect);
	Tw::Kill(AnyHandle(h));
	Tw::To<Vec2>(
	    AnyHandle(h), [h] { return h->AnchoredPosition(); }, [h](Vec2 p) { h->SetAnchoredPositionNow(p); },
	    to, delay)
	    .SetEase(opening ? Tw::Ease::InBack : Tw::Ease::OutBack);
}
