/*
 * Each slide first kills the tween running on the panel, so In and Out can interrupt each other
 * midway.
 */
#include "game/presentation/Panels/PanelSlide.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace PanelSlide {

using namespace Engine;

void In(SceneObject* panel) {
	if (!panel) return;
	Tw::Kill(panel->GetTransform()); // a slide-out still running must not hide the screen again
	Tw::DOMoveY(panel->GetTransform(), 0.0f, Seconds).SetEase(Tw::Ease::OutBack);
}

void Out(SceneObject* panel, SceneObject& screen) {
	// With no panel there is no slide to wait for, so the screen hides at once.
	if (!panel) {
		screen.SetActive(false);
		return;
	}
	Tw::Kill(panel->GetTransform());
	// The callback holds a handle because the screen may be destroyed during the slide.
	Tw::DOMoveY(panel->GetTransform(), OutOfView, Seconds).OnComplete([h = screen.GetHandle()] {
		if (SceneObject* o = h.Get()) o->SetActive(false);
	});
}

} // namespace PanelSlide
