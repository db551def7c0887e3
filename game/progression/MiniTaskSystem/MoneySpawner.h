#pragma once
// The fly-to-HUD money tokens, implemented on the presentation side (MoneyPopper), so this library
// never includes it; the mini-task chain finds it by type in the scene.

#include "engine/core/Math.h"

class IMoneySpawner {
public:
	virtual ~IMoneySpawner() = default;
	// `count` tokens worth `moneyValue` in all fly from `source` to the money counter and credit
	// their share on landing. With uiSpace, `source` is a screen point used as it is.
	virtual void Spawn(int count, float moneyValue, Engine::Vec3 source, float scatterRange,
	                   Engine::Vec3 target, bool bringForward, float interval, bool uiSpace) = 0;
};
