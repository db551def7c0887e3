#pragma once
// The registry through which gameplay switches guide pointers on and off by name and hands them
// targets. "Desk", "Food" and "Toilet" are shown and hidden by name and keep their scene target;
// "Laundry" and "Lockpick" are shown with a target and hidden in stacked mode with the same one, so
// several guests or cars queue on one pointer. A name no pointer has does nothing.

#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "game/framework/Singleton/SingletonBehaviour.h"
#include "game/presentation/UIPointer.h"

class UIPointerManager : public TamrokGame::Singleton::SingletonBehaviour<UIPointerManager> {
public:
	static constexpr std::string_view DeskPointer = "Desk";
	static constexpr std::string_view FoodPointer = "Food";
	static constexpr std::string_view LaundryPointer = "Laundry";
	static constexpr std::string_view ToiletPointer = "Toilet";
	static constexpr std::string_view LockpickPointer = "Lockpick";

	std::vector<Engine::Handle<UIPointer>> UIPointers; // inspector; no code adds to it

	// Every pointer of that name: push `target`, then show the pointer.
	void ActivateUIPointer(std::string_view pointerName, Engine::Transform& target);
	// Shows the pointers of that name with the targets they have.
	void ActivateUIPointer(std::string_view pointerName);
	// Not stacked: empties the queues and hides. Stacked: pops `target` when it is live, else the
	// current target, and hides a pointer that has no target left.
	void DeactivateUIPointer(std::string_view pointerName, bool stacked = false,
	                         Engine::Transform* target = nullptr);

private:
	template <class F> void ForNamed(std::string_view pointerName, F&& f);
};
