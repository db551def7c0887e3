/*
 * Copies the image's fill into the window's height each frame: a fill of 0.25 with fullHeight 100
 * gives 25.
 */
#include "game/presentation/Widgets/FillWindow.h"

#include "engine/core/SceneObject.h"

void FillWindow::LateUpdate(float /*deltaTime*/) {
	const auto* fill = GetObject().GetComponent<Engine::Ui::Image>();
	Engine::Ui::RectTransform* rect = window.Get();
	if (fill && rect) rect->SetSizeDelta({rect->SizeDelta().x, fill->FillAmount() * fullHeight});
}
