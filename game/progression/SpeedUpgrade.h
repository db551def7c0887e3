#pragma once
// A character's walking and running speed from its speed upgrade: the base speed at level 1, rising
// to 1.5 × base and staying there. Written into the character's behaviour-graph blackboard as
// "Speed" and "RunSpeed" (floats), which the graph's walking actions read. Computed at the first
// frame and again on each "OnUpgrade" of an upgrade with the same key.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine::Graph {
class GraphOwner;
}
namespace Engine::Nav {
class NavAgent;
}
namespace TamrokGame::UpgradeSystem {
class Upgrade;
}

class SpeedUpgrade : public Engine::Component {
public:
	static constexpr std::string_view OnUpgradeEvent = "OnUpgrade";
	static constexpr std::string_view SpeedVariable = "Speed";
	static constexpr std::string_view RunSpeedVariable = "RunSpeed";

	// Inspector; every number is the scene's to give.
	TamrokGame::UpgradeSystem::Upgrade* upgrade = nullptr;
	float baseSpeed = 0.0f;                             // metres per second at level 1, >= 0
	float baseRunSpeed = 0.0f;                          // metres per second at level 1, >= 0
	Engine::Handle<Engine::Nav::NavAgent> agent;        // not read by the calculation
	Engine::Handle<Engine::Graph::GraphOwner> fsmOwner; // optional: whose blackboard gets the speeds

	float Speed() const { return speed; }
	float RunSpeed() const { return runSpeed; }
	void Calculate();

protected:
	void Start() override;
	void OnEnable() override;
	void OnDisable() override;

private:
	void OnUpgrade(TamrokGame::UpgradeSystem::Upgrade& changed);

	float speed = 0.0f;    // metres per second
	float runSpeed = 0.0f; // metres per second
};
