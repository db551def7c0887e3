#pragma once
// A floor zone that opens an offer while the player stands in it: entering raises
// eventNameToOpenUI, leaving eventNameToCloseUI. When the offer's reward event (eventName) arrives,
// the zone hides and, for a timed reward, a countdown shows on the HUD.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

class RVTimerSO;

class RVArea : public Engine::Component {
public:
	static constexpr std::string_view PlayerTag = "Player";

	// Inspector, in the scene's order.
	std::string eventName;
	std::string eventNameToOpenUI;
	std::string eventNameToCloseUI;
	const RVTimerSO* rvTimerSO = nullptr; // may be absent; a hired worker reads its shift from it

	void OnRVWatched();

protected:
	void OnEnable() override;
	void OnDisable() override;
	void OnTriggerEnter(Engine::Collider& other) override;
	void OnTriggerExit(Engine::Collider& other) override;
};
