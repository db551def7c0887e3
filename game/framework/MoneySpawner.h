#pragma once
// The fly-to-HUD money tokens as the rest of the game asks for them: implemented by the HUD's
// MoneyPopper, found by type in the scene, so stations and tasks never include the HUD.

#include "engine/core/Math.h"

class IMoneySpawner {
public:
	virtual ~IMoneySpawner() = default;
	// `count` tokens worth `moneyValue` in all fly from `source` to the money counter and credit
	// their share on landing. With uiSpace, `source` is a screen point used as it is.
	virtual void Spawn(int count, float moneyValue, Engine::Vec3 source, float scatterRange,
	                   Engine::Vec3 target, bool bringForward, float interval, bool uiSpace) = 0;
};
