/*
 * Looks up a graphic's rect and root canvas afresh at each call, and tells the UiSystem when the
 * graphic is enabled or disabled.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Engine::Ui {

RectTransform* Graphic::GetRectTransform() const {
	return GetComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const {
	auto* canvas = Object().GetComponentInParent<Canvas>();
	return canvas ? &canvas->RootCanvas() : nullptr;
}

void Graphic::OnEnable() {
	// Find gives null where the runtime has no UiSystem.
	if (auto* ui = Runtime::Current().Find<UiSystem>()) ui->NoteChange();
}

void Graphic::OnDisable() {
	if (auto* ui = Runtime::Current().Find<UiSystem>()) ui->NoteChange();
}

} // namespace Engine::Ui
