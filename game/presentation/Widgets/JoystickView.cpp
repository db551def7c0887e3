/*
 * Mirrors the stick's drag state on the ring and knob each frame; a missing stick counts as no
 * drag.
 */
#include "game/presentation/Widgets/JoystickView.h"

#include "engine/core/SceneObject.h"

void JoystickView::LateUpdate(float) {
	Engine::Joystick* stick = joystick.Get();
	Engine::Ui::RectTransform* r = ring.Get();
	Engine::Ui::RectTransform* k = knob.Get();
	if (!r || !k) return;
	bool shown = stick && stick->IsDragging();
	// Compared first, so SetActive is called on a change and not every frame.
	if (r->GetObject().ActiveSelf() != shown) r->GetObject().SetActive(shown);
	if (k->GetObject().ActiveSelf() != shown) k->GetObject().SetActive(shown);
	if (!shown) return;
	Engine::Vec2 origin = stick->DragOrigin();
	// A direction of length 0.5 with a dragRadius of 100 puts the knob 50 pixels from the origin.
	Engine::Vec2 knobAt = origin + stick->Direction() * stick->dragRadius;
	// Screen pixels: the overlay canvas places a transform's world position at the screen point.
	r->GetTransform().SetPosition({origin.x, origin.y, 0});
	k->GetTransform().SetPosition({knobAt.x, knobAt.y, 0});
}
