#pragma once
// A seat at the food truck's tables. A guest served at the counter holds it, sits and shows a food
// bubble; the player walking into the chair's zone with a meal tray puts one tray on the table
// (once per seated guest) and is paid 3 tokens, 15 in all. When the guest leaves, fed or not, the
// bubble goes, the tray is cleared away and the place is dirty until cleaned.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/progression/MiniTaskSystem/MiniTaskStation.h"

class Cafeteria;
class CleanableObject;
class ResourceSO;
class Stackpack;

class Chair : public Engine::Component, public IMiniTaskStation {
public:
	static constexpr std::string_view GiveFoodStep = "GiveFood";
	static constexpr float BubbleSeconds = 0.25f;
	static constexpr float JumpPower = 2.0f;
	static constexpr float JumpSeconds = 0.25f;
	static constexpr int MealTokens = 3;
	static constexpr float MealMoney = 15.0f;
	static constexpr float TokenScatter = 250.0f;

	// Inspector, in the scene's order.
	Engine::Handle<Cafeteria> cafeteria;
	Engine::Handle<Engine::SceneObject> customer;
	Engine::Handle<CleanableObject> cleanableObject; // its transform is where the tray goes
	Engine::Handle<Engine::SceneObject> needFoodCanvas;
	const ResourceSO* tabledotSO = nullptr;
	bool isAvailable = true;
	bool isCleaned = true;
	bool isSitted = false;
	Engine::Handle<Engine::SceneObject> resourceTabledot; // the delivered tray

	bool IsAvailable() const { return isAvailable && isCleaned; }
	bool HasTray() const { return resourceTabledot.IsAlive(); }
	Engine::Vec3 Direction() const;
	void SetCustomer(Engine::SceneObject* guest);
	void Sitted();
	void RemoveCustomer();
	void OnCleaned() { isCleaned = true; }
	bool SendsMiniTaskStep(std::string_view key) const override { return key == GiveFoodStep; }

protected:
	void Start() override;
	void OnTriggerEnter(Engine::Collider& other) override;

private:
	void DeliverTray(Stackpack& stack);
	void HideBubble() const;
};
