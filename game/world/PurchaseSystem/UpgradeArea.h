#pragma once
// A floor zone where the player would stand to be offered upgrades. It only notices the player
// coming and going; what it opens is wired by the scene on other objects (the practice lot's
// upgrade pad uses a bar zone instead).
#include <string_view>

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

class UpgradeArea : public Engine::Component {
public:
	static constexpr std::string_view PlayerTag = "Player";

	bool PlayerInside() const { return playerInside; }

protected:
	void OnTriggerEnter(Engine::Collider& other) override;
	void OnTriggerExit(Engine::Collider& other) override;

private:
	bool playerInside = false;
};
