#pragma once
// A parked car's lock-pick zone. The player standing in it fills the ring over `timer` seconds and
// then robs the car: 25 money in five tokens, a "Steal" task step, and the zone shrinks away, so
// each car is robbed once. Leaving keeps the progress. The police catching the player stops the
// theft here (PlayerSmashed) before the player pays the fine.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "game/world/PlayerSeams.h"

class Player;

class CarThiefTrigger : public Engine::Component, public ICarTheftZone {
public:
	static constexpr std::string_view StealTask = "Steal";
	static constexpr float ScaleSeconds = 0.1f;
	static constexpr float CanvasGrowth = 1.25f; // the canvas while the player is inside
	static constexpr int RewardTokens = 5;
	static constexpr float RewardMoney = 25.0f;
	static constexpr float RewardScatter = 250.0f;

	// Inspector, in the scene's order.
	Engine::Handle<Engine::Transform> interactionCanvas; // the ring and its icon
	float timer = 1.0f;                                  // seconds, > 0
	Engine::Handle<Engine::Ui::Image> image;             // fill = time / timer
	Engine::Event<> OnStealingStarted, OnStealingStopped, OnStealingCompleted, OnStealingPrevented;
	Engine::Vec3 interactionCanvasScale{1, 1, 1};

	float time = 0.0f; // seconds in the zone so far
	Engine::Vec3 firstScale{};
	Engine::Handle<Player> player; // the player that last entered

	void ActivateTrigger(bool activate);
	void PlayerSmashed() override;

protected:
	void Start() override;
	void OnTriggerEnter(Engine::Collider& other) override;
	void OnTriggerStay(Engine::Collider& other, float stepTime) override;
	void OnTriggerExit(Engine::Collider& other) override;

private:
	void Complete();
	void ShrinkAway();
	void SetRing(float fill) const;
	void ScaleCanvas(float factor) const;
};
