#pragma once
// Shrinks a cleaned dirt spot away and removes it (bound to the spot's CleaningCompleted).

#include "engine/core/Component.h"

class DamagedArea : public Engine::Component {
public:
	static constexpr float ShrinkSeconds = 0.25f;

	void Repair(); // scale to 0 in 0.25 s ("InBack"), then destroy the object
};
