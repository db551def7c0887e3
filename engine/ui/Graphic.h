#pragma once
// The base of everything a canvas draws and hit-tests: a colour and whether it takes pointer
// events. Draw order is the canvas tree in pre-order (parents under children, later siblings on
// top); hit testing walks it backwards. Needs a RectTransform on its object for a size.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine::Ui {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
	// Tell the UiSystem that what lies under a resting pointer may have changed.
	void OnEnable() override;
	void OnDisable() override;

	Color color = Color::White();
	bool raycastTarget = true; // false: drawn but never hit, pointers pass to what lies below

	// Accessors for tweens (fades and colour flashes).
	Color GetColor() const { return color; }
	void SetColor(Color value) { color = value; }
	float Alpha() const { return color.a; }
	void SetAlpha(float value) { color.a = value; }

	RectTransform* GetRectTransform() const;
	Canvas* GetCanvas() const; // the root canvas above it; null outside a canvas
};

} // namespace Engine::Ui
