#pragma once
// One cloud of the loading overlay: where it rests with the overlay closed and open, and how long
// its move takes.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Cloud : public Engine::Component {
public:
	Engine::Vec2 closePos; // anchored positions
	Engine::Vec2 openPos;
	float delay = 0.0f; // seconds of its move

	void MoveTo(Engine::Vec2 to, bool opening); // ease in-back opening, out-back closing
};
