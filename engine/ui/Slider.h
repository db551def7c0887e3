#pragma once
// A value between minValue and maxValue set by pressing or dragging along the slider's track. The
// fill rect's anchors grow from the start edge to the value, and the handle's anchors sit at it
// (both at each layout). The track is the handle's parent rect, else the fill's parent, else the
// slider's own rect.

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/Selectable.h"

namespace Engine::Ui {

class RectTransform;

// Numbers as scene data stores them.
enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Slider : public Selectable, public LayoutController {
public:
	float minValue = 0.0f;
	float maxValue = 1.0f;
	bool wholeNumbers = false;
	SliderDirection direction = SliderDirection::LeftToRight;
	Handle<RectTransform> fillRect;
	Handle<RectTransform> handleRect;
	Event<float> onValueChanged;

	float Value() const { return value; }
	// Clamps to [min, max] (rounded with wholeNumbers); raises onValueChanged only on a change.
	void SetValue(float v);
	void SetValueWithoutNotify(float v);
	float NormalizedValue() const; // 0 at minValue, 1 at maxValue
	void SetNormalizedValue(float t);

	bool HandlesPointer(EventTriggerType type) const override;
	void OnPointerEvent(EventTriggerType type, PointerEventData& data) override;
	void ControlLayout() override;

private:
	float ClampValue(float v) const;
	void SetFromPointer(Vec2 screen);
	bool Reversed() const {
		return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
	}
	int Axis() const {
		return direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
	}

	float value = 0.0f;
};

} // namespace Engine::Ui
