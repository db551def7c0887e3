#pragma once
// Lets a finger (or the mouse) pick a piece on the "Placeable" layer, carry it half a metre above
// the board and drop it on whatever slot lies under the finger; a drop on nothing, or one the slot
// refuses, sends the piece back to where it rests. A press that starts on a piece or a slot is the
// board's alone: the joystick does not walk the player with it. A press over the UI picks nothing.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace TamrokGame::SlotSystem {

class Placeable;

class PieceDragger : public Engine::Component {
public:
	static constexpr const char* PlaceableLayer = "Placeable";
	static constexpr float LiftHeight = 0.5f;

	bool Dragging() const { return held.Get() != nullptr; }
	// Whether a press at this screen point lands on a piece or a slot.
	bool OnBoard(Engine::Vec2 screen) const;

protected:
	void Update(float dt) override;
	void OnEnable() override;
	void OnDisable() override;

private:
	Engine::Handle<Placeable> held;
	float carryHeight = 0.0f;
	int pressClaim = 0;

	void Pick(Engine::Vec2 screen);
	void Carry(Engine::Vec2 screen);
	void Drop(Engine::Vec2 screen);
};

} // namespace TamrokGame::SlotSystem
