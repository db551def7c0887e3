#pragma once
// The player level as the HUD reads it: implemented by the player, found by type in the scene, so
// the level label never includes the player.

class IPlayerLevel {
public:
	virtual ~IPlayerLevel() = default;
	virtual int Level() const = 0; // 1 plus the level-up markers awake in the scene
};
