#pragma once
// A table place at the food truck that knows whether it is clear for the next meal.

#include "engine/core/Component.h"

class FoodDesk : public Engine::Component {
public:
	bool isEmpty = true; // inspector

	bool IsAvailable() const { return isEmpty; }
	void SetEmpty(bool empty) { isEmpty = empty; }
};
