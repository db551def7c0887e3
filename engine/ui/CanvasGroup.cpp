/*
 * Combines the enabled groups from an object up through its parents into one alpha or flag, and
 * tells the UiSystem when a group is switched on or off. The three queries share one upward walk.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiSystem.h"

namespace Engine::Ui {

namespace {
template <class F> void ForGroups(const SceneObject& object, F&& visit) {
	for (const SceneObject* o = &object; o;) {
		bool stop = false;
		for (auto* group : o->GetComponents<CanvasGroup>()) {
			if (!group->Enabled()) continue;
			visit(*group);
			// Only noted here, so the object's remaining groups still count before the walk ends.
			stop = stop || group->ignoreParentGroups;
		}
		if (stop) return;
		const Transform* parent = o->GetTransform().Parent();
		o = parent ? &parent->GetObject() : nullptr;
	}
}
} // namespace

float CanvasGroup::GroupAlpha(const SceneObject& object) {
	float a = 1.0f;
	// Groups of 0.5 and 0.4 on the way up give 0.2; with no groups the result is 1.
	ForGroups(object, [&](const CanvasGroup& g) { a *= g.alpha; });
	return a;
}

bool CanvasGroup::GroupsInteractable(const SceneObject& object) {
	bool all = true;
	ForGroups(object, [&](const CanvasGroup& g) { all = all && g.interactable; });
	return all;
}

bool CanvasGroup::GroupsBlockRaycasts(const SceneObject& object) {
	bool all = true;
	ForGroups(object, [&](const CanvasGroup& g) { all = all && g.blocksRaycasts; });
	return all;
}

void CanvasGroup::OnEnable() {
	if (auto* ui = Runtime::Current().Find<UiSystem>()) ui->NoteChange();
}

void CanvasGroup::OnDisable() {
	if (auto* ui = Runtime::Current().Find<UiSystem>()) ui->NoteChange();
}

} // namespace Engine::Ui
