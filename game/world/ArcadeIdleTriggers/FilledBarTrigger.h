#pragma once
// A bar zone: the player standing in it fills `bar` over `time`, then OnBarCompleted fires once;
// leaving (or Stop) empties the bar without completing.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"

class FilledBarTrigger : public Engine::Component {
public:
	Engine::Handle<Engine::Ui::Image> bar; // inspector
	float time = 2.0f;                     // seconds to fill, > 0
	Engine::Event<> OnBarCompleted, OnZoneEnter, OnZoneExit;

	void Stop();

protected:
	void OnTriggerEnter(Engine::Collider& other) override;
	void OnTriggerExit(Engine::Collider& other) override;

private:
	float Fill() const;
	void SetFill(float value) const;
};
