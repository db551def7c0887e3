#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Ui {

RectTransform* Graphic::GetRectTransform() const {
	return GetComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const {
	auto* canvas = Object().GetComponentInParent<Canvas>();
	return canvas ? &canvas->RootCanvas() : nullptr;
}

} // namespace Engine::Ui
