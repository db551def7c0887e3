#pragma once
// How many items a character carries in its hand stack: startCapacity at the upgrade's level 1 and
// one more per level, pushed into the Stackpack's capacity. Computed at the first frame and again
// on each "OnUpgrade" of an upgrade with the same key; since the buttons announce "OnUpgrade"
// before "OnAfterUpgrade", the stack renderer already sees the new capacity.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Stackpack;
namespace TamrokGame::UpgradeSystem {
class Upgrade;
}

class StackCapacityUpgrade : public Engine::Component {
public:
	static constexpr std::string_view OnUpgradeEvent = "OnUpgrade";

	int startCapacity = 2;                                 // inspector: items at level 1, >= 0
	Engine::Handle<Stackpack> stackpack;                   // inspector: optional
	TamrokGame::UpgradeSystem::Upgrade* upgrade = nullptr; // inspector: "stack_capacity"

	float StackCapacity() const { return static_cast<float>(capacity); }
	void Calculate();

protected:
	void Start() override;
	void OnEnable() override;
	void OnDisable() override;

private:
	void OnUpgrade(TamrokGame::UpgradeSystem::Upgrade& changed);

	int capacity = 1; // items; 1 until first computed
};
