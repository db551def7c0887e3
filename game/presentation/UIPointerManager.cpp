/*
 * Switches guide pointers by walking the registered handles and running one action on those that
 * are live and match the name. Both ways of showing and the hiding share that walk; the targets
 * are kept by the pointers themselves.
 */
#include "game/presentation/UIPointerManager.h"

#include "engine/core/SceneObject.h"

template <class F> void UIPointerManager::ForNamed(std::string_view pointerName, F&& f) {
	// A copy: a pointer switched on runs its hooks, which must not disturb this walk.
	const std::vector<Engine::Handle<UIPointer>> pointers = UIPointers;
	for (const auto& handle : pointers)
		if (UIPointer* pointer = handle.Get())
			if (pointer->pointerName == pointerName) f(*pointer);
}

void UIPointerManager::ActivateUIPointer(std::string_view pointerName, Engine::Transform& target) {
	// Held as a handle, because showing one pointer runs its hooks and the target may be gone
	// before the next pointer is reached.
	const Engine::Handle<Engine::Transform> goal(&target);
	ForNamed(pointerName, [&](UIPointer& pointer) {
		// Pushed before the pointer is shown, so its hooks already find the new target.
		if (Engine::Transform* t = goal.Get()) pointer.PushTarget(*t);
		pointer.Object().SetActive(true);
	});
}

void UIPointerManager::ActivateUIPointer(std::string_view pointerName) {
	ForNamed(pointerName, [](UIPointer& pointer) { pointer.Object().SetActive(true); });
}

void UIPointerManager::DeactivateUIPointer(std::string_view pointerName, bool stacked,
                                           Engine::Transform* target) {
	const Engine::Handle<Engine::Transform> given(target);
	ForNamed(pointerName, [&](UIPointer& pointer) {
		if (!stacked) {
			pointer.ClearTargets();
			pointer.Object().SetActive(false);
			return;
		}
		Engine::Transform* popped = given.Get() ? given.Get() : pointer.target.Get();
		if (!pointer.PopTarget(popped)) pointer.Object().SetActive(false);
	});
}
