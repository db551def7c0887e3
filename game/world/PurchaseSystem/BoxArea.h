#pragma once
// An area that sells a box of items: paid down one note at a time, it hides, drops a box that jumps
// from startPoint to endPoint, and comes back with its price restored once the box is used up. It
// also comes back when the box goes away without saying it is empty, or at once when the template
// makes no box, so a paid box area is never lost for the rest of the scene.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/tween/Sequence.h"
#include "game/world/PurchaseSystem/Area.h"

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine
namespace Engine::Ui {
class Text;
}

class BoxArea : public Area {
public:
	static constexpr float PulseScale = 0.9f;
	static constexpr float BoxJumpStrength = 2.0f;
	static constexpr float BoxJumpSeconds = 0.5f;
	static constexpr float BoxStartScale = 0.01f;

	// Inspector, in the scene's order (`price` comes from Area).
	std::string areaTitle;
	Engine::Handle<Engine::SceneObject> borders;
	Engine::Handle<Engine::Ui::Text> priceText; // may be absent
	Engine::Handle<Engine::Ui::Text> titleText; // may be absent
	Engine::Handle<Engine::Transform> startPoint, endPoint;
	Engine::Prefab boxTemplate; // carries a Box
	Engine::Event<> OnPurchaseCompleted;

	void CheckPriceConditions() override;
	// Raises OnPurchaseCompleted, restores the price, hides and drops the box.
	void CompletePurchase();
	// Shows the area again with its restored price (the box's OnEmpty).
	void OnBoxEmpty();
	// Called by the box's watcher when the box object goes away; reopens if still waiting for it.
	void OnBoxGone(Engine::Handle<Engine::SceneObject> box);

	bool IsWaitingForBox() const { return waitingForBox; }

protected:
	void Start() override;

private:
	void DropBox();

	int startPrice = 0;
	Engine::Tw::Sequence seq;
	Engine::Handle<Engine::SceneObject> currentBox;
	bool waitingForBox = false;
};
