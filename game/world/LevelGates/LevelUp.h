#pragma once
// A player-level marker: waking (its content revealed) raises the player's level by one, and
// OnLevelUp announces the new level, both without payload and with it.

#include <string_view>

#include "engine/core/Component.h"

class LevelUp : public Engine::Component {
public:
	static constexpr std::string_view OnLevelUpEvent = "OnLevelUp";

	void OnLevelUp();

protected:
	void Awake() override;
};
