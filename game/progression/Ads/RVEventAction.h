#pragma once
// Lets scene objects react to an offer: onActivateEvent runs on the bus event activateEvent,
// onDeactivateEvent on deactivateEvent or rewardedEvent, while enabled. A blank name is not heard.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class RVEventAction : public Engine::Component {
public:
	// Inspector, in the scene's order.
	std::string activateEvent;
	std::string deactivateEvent;
	std::string rewardedEvent;
	Engine::Event<> onActivateEvent;
	Engine::Event<> onDeactivateEvent;

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	void Activate() { onActivateEvent.Invoke(); }
	void Deactivate() { onDeactivateEvent.Invoke(); }
};
