#pragma once
// A step of the site's unlock chain: a floor area with a price that the player pays down by
// standing in its zone. At zero it completes once: it tells the chain (OnPurchaseCompleted), grants
// experience, reveals what it opens (OnActivated), hides for good and reports the purchase to
// analytics. Its record keeps the price, so a bought area comes back paid and the chain activates
// it again without payment, which re-reveals the content.
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/save/ISaveable.h"
#include "engine/tween/Sequence.h"
#include "game/world/PurchaseSystem/Area.h"

namespace Engine {
class SceneObject;
class VirtualCamera;
} // namespace Engine
namespace Engine::Ui {
class Image;
class Text;
} // namespace Engine::Ui

class PurchaseArea : public Area, public Engine::ISaveable {
public:
	static constexpr float PulseScale = 1.1f;
	static constexpr std::string_view PurchasedPrefix = "Purchased:";

	// Inspector, in the scene's order.
	int startingPrice = 0;                             // the full price, >= 0
	bool forTutorial = false;                          // may open while the tutorial is unfinished
	bool disablePurchaseCamera = false;                // no camera shot when shown
	int index = 0;                                     // its step in the chain; several areas may share one
	int moneyPerNote = 1;                              // most money taken per tick, > 0
	int experience = 1;                                // experience granted on completion
	Engine::Handle<Engine::SceneObject> borders;       // the outline whose scale pulses
	float cameraShowTime = 1.5f;                       // seconds
	Engine::Handle<Engine::Ui::Text> priceText;        // may be absent
	Engine::Handle<Engine::Ui::Image> fillImage;       // fill 0..1: the share paid; may be absent
	Engine::Handle<Engine::VirtualCamera> purchaseCam; // may be absent
	Engine::Event<> OnPurchaseCompleted;               // the chain listens; the scene may bind more
	Engine::Event<> OnActivated;                       // the scene binds the reveal of the bought content

	// Labels and fill follow the price; at zero or below, CompletePurchase and the buy sound.
	void CheckPriceConditions() override;
	void CompletePurchase();
	// Raises OnActivated, restarts the chain's hint cooldown, marks it bought and hides it.
	void Activate();
	bool IsPurchased() const { return isPurchased; }
	// Sets the price from startingPrice unless a record set it; idempotent. The chain calls it too,
	// since its manager may wake before the areas do and must not take an unset price for paid.
	void PreparePrice();

	// Money thrown at the area and not yet landed (its paying zone keeps this up to date).
	void SetMoneyInFlight(int amount) { moneyInFlight = amount; }

	// Record: {"isPurchased":…,"price":…}, the price less the money in flight, which has left the
	// wallet already. Loading restores the price only; one outside 0 … startingPrice is refused
	// with a line and the area starts at its full price.
	std::string OnSave() override;
	void WriteRecord(std::string& out) override;     // asked every frame: into the pass's string
	std::optional<uint64_t> RecordInputs() override; // the flag and the price written
	void OnLoad(const std::string& data) override;
	bool OnSaveCondition() override { return true; }

protected:
	void Awake() override;
	void OnEnable() override;
	void OnDisable() override;

private:
	Engine::Tw::Sequence seq; // the running border pulse
	bool isPurchased = false;
	bool isLoaded = false;
	int moneyInFlight = 0;
	bool priceReady = false;
};

// The analytics name of a completed area: "Purchased:" + its object name with every "Area_" and
// then every "Purchasable_" taken out ("Purchasable_Area_Bath" gives "Purchased:Bath").
std::string PurchasedEventName(std::string_view objectName);
