#pragma once
// The player level as the HUD reads it. The player (built after this library) implements it on its
// own side, so the level label never includes the player; the label finds it by type in the scene.

class IPlayerLevel {
public:
	virtual ~IPlayerLevel() = default;
	virtual int Level() const = 0; // 1 plus the level-up markers awake in the scene
};
