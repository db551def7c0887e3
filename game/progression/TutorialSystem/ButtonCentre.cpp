/*
 * Maps the middle of the button's own rect through its transform: x -50 with width 100 gives local
 * x 0. Without a RectTransform it returns the transform's position.
 */
#include "game/progression/TutorialSystem/ButtonCentre.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

Engine::Vec3 ButtonCentre(const Engine::Ui::Button& button) {
	const auto* rect = button.GetComponent<Engine::Ui::RectTransform>();
	if (!rect) return button.GetTransform().Position();
	const Engine::Ui::Rect r = rect->GetRect();
	return button.GetTransform().TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
}
