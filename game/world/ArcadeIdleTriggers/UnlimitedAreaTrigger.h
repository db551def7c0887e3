#pragma once
// An endless shelf (towels, paper): while the player stands in it with room in the stack, a bar
// fills over `time` and one item hops onto the pile each time it is full. Leaving resets the bar.

#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "game/world/ArcadeIdleTriggers/PlayerZone.h"

class UnlimitedAreaTrigger : public PlayerZone {
public:
	const ResourceSO* resourceSO = nullptr;       // inspector; without it the zone removes itself
	float time = 1.0f;                            // seconds per item, > 0
	Engine::Handle<Engine::Ui::Image> fillImage;  // inspector; optional progress
	Engine::Handle<Engine::Transform> spawnPoint; // inspector; else the zone itself
	Engine::Event<> onPlayerEnter, onPlayerExit;

protected:
	void Start() override;
	void OnPlayerEntered() override { onPlayerEnter.Invoke(); }
	void OnPlayerExited() override;
	bool CanMove(Stackpack& stack) const override { return stack.HasSpace(); }
	void CountStep(Stackpack& stack, float stepTime) override;

private:
	void SetFill(float value);

	float timer = 0.0f;
};
