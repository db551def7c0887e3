#pragma once
// Brings the offer zones onto the site in a cycle once the tutorial is over: each entry's zone
// shows `delay` seconds in, at one of its alternative places, stays `duration` seconds (unless its
// reward hides it sooner), then is away for `cooldown` seconds before the next delay. One cycle
// per entry, however often the tutorial's end is announced. The waits follow the game's time scale.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

struct RVAreaActivation {
	Engine::Handle<Engine::SceneObject> area;
	float delay = 0.0f;
	float duration = 0.0f;
	float cooldown = 0.0f;
	std::vector<Engine::Handle<Engine::Transform>> alternativePositions; // none: the zone stays put
};

class RVAreaActivator : public Engine::Component {
public:
	std::vector<RVAreaActivation> areas; // inspector

	void OnTutorialFinished();

protected:
	void Start() override;
	void OnEnable() override;
	void OnDisable() override;

private:
	Engine::Routine ActivateArea(size_t entry);
	void PlaceAndShow(const RVAreaActivation& activation);

	std::vector<Engine::RoutineHandle> cycles; // one per entry, once started
};
