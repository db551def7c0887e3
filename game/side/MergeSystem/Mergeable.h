#pragma once
// A piece that merges with another of its level into the next tier.

#include "engine/core/Event.h"
#include "game/side/MergeSystem/Placeable.h"

namespace TamrokGame::SlotSystem {

class Mergeable : public Placeable {
public:
	Engine::Event<> OnAnimate;

	float Animate(float) {
		OnAnimate.Invoke();
		return 0.0f;
	}
};

} // namespace TamrokGame::SlotSystem
