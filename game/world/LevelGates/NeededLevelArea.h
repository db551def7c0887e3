#pragma once
// A zone in front of what needs an experience level: the player walking in is told "reach level n",
// and the zone goes away for good once the experience level reaches n, taking its notice with it
// when the player stands in it then.

#include <string_view>

#include "engine/core/Component.h"

class NeededLevelArea : public Engine::Component {
public:
	static constexpr std::string_view OnLevelChangedEvent = "OnLevelChanged";

	int neededLevel = 1;

	void OnLevelChanged(int level);
	bool PlayerInside() const { return playerInside; }

protected:
	void OnEnable() override;
	void OnDisable() override;
	void OnTriggerEnter(Engine::Collider& other) override;
	void OnTriggerExit(Engine::Collider& other) override;

private:
	bool playerInside = false;
};
