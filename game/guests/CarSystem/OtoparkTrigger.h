#pragma once
// The car park's floor zone: tells whether the player stands in it, so parked cars wait for the
// player to leave before they back out.

#include "engine/core/Component.h"

class OtoparkTrigger : public Engine::Component {
public:
	bool isPlayerAtArea = false;

protected:
	void OnTriggerEnter(Engine::Collider& other) override;
	void OnTriggerExit(Engine::Collider& other) override;

private:
	static bool IsPlayer(const Engine::Collider& other);
};
