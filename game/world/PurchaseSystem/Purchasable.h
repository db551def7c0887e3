#pragma once
// A step of a PurchaseSystem chain (the second site's form): the same paying and looks as a
// PurchaseArea, but not an Area and without analytics or the hint timer. Completing grants
// experience, raises OnActivated and hides it for good.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/save/ISaveable.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class SceneObject;
class VirtualCamera;
} // namespace Engine
namespace Engine::Ui {
class Image;
class Text;
} // namespace Engine::Ui

class Purchasable : public Engine::Component, public Engine::ISaveable {
public:
	static constexpr float PulseScale = 1.1f;

	// Inspector, in the scene's order (as PurchaseArea's).
	int startingPrice = 0;
	bool forTutorial = false;
	bool disablePurchaseCamera = false;
	int index = 0;
	int moneyPerNote = 1;
	int experience = 1;
	Engine::Handle<Engine::SceneObject> borders;
	float cameraShowTime = 1.5f; // seconds
	Engine::Handle<Engine::Ui::Text> priceText;
	Engine::Handle<Engine::Ui::Image> fillImage;
	Engine::Handle<Engine::VirtualCamera> purchaseCam;
	Engine::Event<> OnPurchaseCompleted;
	Engine::Event<> OnActivated;

	int Price() const { return _price; }
	// _price −= money, then the check: how a landing note pays.
	virtual void Spend(int money);
	void CheckPriceConditions();
	void CompletePurchase();
	void Activate(); // OnActivated, then hides
	// Never set: nothing reads a purchasable's flag, and its record keeps false.
	bool IsPurchased() const { return isPurchased; }

	// Money thrown at it and not yet landed (its paying zone keeps this up to date).
	void SetMoneyInFlight(int amount) { moneyInFlight = amount; }

	// As PurchaseArea's record: the price less the money in flight; a loaded price outside
	// 0 … startingPrice is refused with a line.
	std::string OnSave() override;
	void WriteRecord(std::string& out) override; // asked every frame: into the pass's string
	void OnLoad(const std::string& data) override;
	bool OnSaveCondition() override { return true; }

protected:
	void Awake() override;
	void OnEnable() override;
	void OnDisable() override;

private:
	int _price = 0; // money still owed
	Engine::Tw::Sequence seq;
	bool isPurchased = false;
	bool isLoaded = false;
	int moneyInFlight = 0;
	bool completed = false; // this run: completion happens once
};
