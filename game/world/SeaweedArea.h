#pragma once
// A plant that yields one item per picking and grows back after a while (the herb beds). It shows
// a lock with the player level it needs until the player reaches that level. Picking is started
// from outside (Collect) with the bag or the carried stack that receives the item; the caller
// checks the level and whether the plant has grown back.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class Transform;
}
namespace Engine::Ui {
class CanvasGroup;
class Text;
} // namespace Engine::Ui
class Backpack;
class Stackpack;
class ResourceSO;

class SeaweedArea : public Engine::Component {
public:
	static constexpr float LockFadeSeconds = 0.25f;
	static constexpr float PickedScale = 0.4f;
	static constexpr float FlightStrength = 2.0f;
	static constexpr float FlightSeconds = 0.5f;
	static constexpr float ShrinkSeconds = 0.3f;
	static constexpr float GrowSeconds = 0.5f;

	int level = 1;
	Engine::Handle<Engine::Ui::CanvasGroup> lockCanvas;
	Engine::Handle<Engine::Ui::Text> levelText;
	const ResourceSO* resource = nullptr;
	Engine::Handle<Engine::Transform> graphics; // the plant's visible part
	float respawnTime = 10.0f;                  // seconds, unscaled
	bool isCollected = false;

	bool IsCollected() const { return isCollected; }
	void Collect(Backpack& backpack);
	// Picks onto the carried stack, so the bunch can be laid on a tray like any carried item; a
	// full stack (or a kind without a model) picks nothing and the plant stays grown. True if picked.
	bool Collect(Stackpack& stack);
	// Grown back at once: the plant can be picked again (the beds' water tap).
	void GrowBack();

protected:
	void OnEnable() override;
	void Update(float deltaTime) override;

private:
	void Picked(); // shrinks the plant and grows it back after `respawnTime`

	bool unlocked = false;
};
