#pragma once
// One part of the day on the day dial: its title, description, span and colours.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Asset.h"

class DayPieceSO : public Engine::Asset {
public:
	DayPieceSO(float start, float stop) : start(start), stop(stop) {}

	std::string key; // the title shown
	std::string eventName;
	std::string description;
	float start = 0.0f;
	float stop = 0.0f;
	std::vector<Engine::Color> colors;
	std::string icon; // sprite name
};
