#pragma once
// Fades and gates a whole subtree: alphas multiply down the tree, and any group above (or on) an
// element that is not interactable stops its clicks, or not blocking lets pointers pass through it.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine::Ui {

class CanvasGroup : public Component {
public:
	// Tell the UiSystem that what lies under a resting pointer may have changed.
	void OnEnable() override;
	void OnDisable() override;

	float alpha = 1.0f; // [0, 1]
	bool interactable = true;
	bool blocksRaycasts = true;
	bool ignoreParentGroups = false; // groups above this one stop counting

	float Alpha() const { return alpha; }
	void SetAlpha(float value) { alpha = Engine::Clamp01(value); }

	// Products and conjunctions over the enabled groups at and above `object`.
	static float GroupAlpha(const SceneObject& object);
	static bool GroupsInteractable(const SceneObject& object);
	static bool GroupsBlockRaycasts(const SceneObject& object);
};

} // namespace Engine::Ui
