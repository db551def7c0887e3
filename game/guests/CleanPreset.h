#pragma once
// Marks one place on the ground where a dirt spot may lie; the spot spawner takes it while a spot
// lies there and the spot's cleaning gives it back.

#include "engine/core/Component.h"

class CleanPreset : public Engine::Component {
public:
	bool isAvailable = true; // no spot lies here
};
