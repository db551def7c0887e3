#pragma once
// A piece that sits in at most one slot. It remembers where it rests, so a drop that changes
// nothing sends it back there.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace TamrokGame::SlotSystem {

class Slot;

class Placeable : public Engine::Component {
public:
	int level = 0;
	Engine::Handle<Slot> slot;
	Engine::Event<> OnSelected;
	Engine::Event<> OnDeselected;

	// Leaves the old slot (clearing it if it still holds this piece), then rests in `newSlot`.
	void SetSlot(Slot* newSlot);
	// Moves the piece there at once and makes it the pose to return to.
	void SetPosition(const Engine::Transform& where);
	void Select();
	// Back to the rest pose; the drag lets go here.
	void Deselect();
	Engine::Vec3 RestPosition() const { return restPosition; }

private:
	Engine::Vec3 restPosition{};
};

} // namespace TamrokGame::SlotSystem
