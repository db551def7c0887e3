/*
 * Awake settles the name and the canvas, and the other methods act on that canvas alone. Showing
 * and hiding switch both the canvas component and its scene object, so neither is left off when
 * the screen is shown.
 */
#include "game/framework/UISystem/CanvasObject.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/util/Text.h"

namespace TamrokGame::UISystem {

void CanvasObject::Awake() {
	if (Engine::Trim(name).empty()) name = GetObject().Name();
	if (!canvas.Get())
		if (auto* found = GetObject().GetComponentInChildren<Engine::Ui::Canvas>(true))
			canvas = Engine::Handle<Engine::Ui::Canvas>(found);
	if (!canvas.Get()) Engine::Destroy(*this);
}

// Sets the sorting order only; UIManager applies shouldStartActive right after this call.
void CanvasObject::Init() {
	if (auto* c = canvas.Get()) c->sortingOrder = priority;
}

void CanvasObject::ActivateCanvas() {
	if (auto* c = canvas.Get()) {
		c->SetEnabled(true);
		c->GetObject().SetActive(true);
	}
}

void CanvasObject::DeactivateCanvas() {
	if (auto* c = canvas.Get()) {
		c->SetEnabled(false);
		c->GetObject().SetActive(false);
	}
}

} // namespace TamrokGame::UISystem
