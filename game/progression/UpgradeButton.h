#pragma once
// A button that buys the next level of one upgrade, for money at its formula price or, as an ad
// twin, for a rewarded video. Each update decides by a fixed order of rules whether it can be
// pressed and which named state it shows ("Active" or "Disabled"), then writes "level" and "price"
// into its labels. A purchase announces "OnUpgrade", then "OnAfterUpgrade", and raises OnClick.
//
// Rules, the first that applies decides: maxed (or capacity full): not interactable, "Disabled";
// forceDeactive: "Disabled"; isAd: "Active"; price above the money (or no price): "Disabled";
// requirements met: interactable, "Active"; else not interactable, "Disabled". The middle three
// leave interactability as it was.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Shadow.h"
#include "game/framework/ButtonParser/ButtonParser.h"
#include "game/framework/UpgradeSystem/Upgrade.h"
#include "game/progression/UpgradeButtonParts.h"
#include "game/progression/UpgradePrice.h"

class UpgradeButton : public Engine::Component {
public:
	static constexpr std::string_view OnUpgradeEvent = "OnUpgrade";
	static constexpr std::string_view OnAfterUpgradeEvent = "OnAfterUpgrade";
	static constexpr std::string_view ActiveState = "Active";
	static constexpr std::string_view DisabledState = "Disabled";
	static constexpr std::string_view PlacementPrefix = "RV_Upgrade_";
	static constexpr std::string_view FullText = "FULL";
	static constexpr float PunchSeconds = 0.25f;

	// Inspector, in the scene's order.
	TamrokGame::UpgradeSystem::Upgrade* upgrade = nullptr;
	const UpgradePrice* price = nullptr;
	TamrokGame::UpgradeSystem::UpgradeCapacity* capacity = nullptr; // optional; full blocks the button
	bool isAd = false;                                              // paid by a rewarded video
	Engine::Handle<Engine::Ui::Shadow> shadow;
	Engine::Handle<Engine::AudioSource> audioSource;
	std::shared_ptr<Engine::AudioClip> moneySound;
	std::vector<const TamrokGame::UpgradeSystem::UpgradeRequirement*> requirements;
	std::vector<ColoredPart> coloredParts;
	std::vector<Engine::Color> shadowColors; // [0] every state but "Active", [1] "Active"
	std::vector<StateToObject> stateToObjects;
	Engine::Event<> OnClick;                         // after every purchase
	Engine::Handle<TamrokGame::ButtonParser> parser; // taken from the object at creation
	Engine::Handle<Engine::Ui::Button> button;       // taken from the object at creation

	bool ForceDeactive() const { return forceDeactive; }
	void SetForceDeactive(bool value) { forceDeactive = value; }

	// The click: rewarded video when isAd, money otherwise.
	void Click();
	void OnRewarded();
	void UpdateButtons();
	void ChangeState(std::string_view state);
	void OnMoneyChanged(float money);
	void OnCapacityChanged(TamrokGame::UpgradeSystem::UpgradeCapacity& changed);

	// The price of the next level (the formula at level − 1); nullopt without a readable price.
	std::optional<float> CurrentPrice() const;
	const std::string& State() const { return state; }

protected:
	void Awake() override;
	void Start() override;
	void OnEnable() override;
	void OnDisable() override;
	void OnDestroy() override;

private:
	bool RequirementsMet() const;
	void Paint(bool isActive, std::string_view newState);
	void WriteTexts();
	// Steps shared by both purchases: punch, sound, raise, announce. False when the raise is refused.
	bool Raise(bool disableButton);
	void Announce();

	bool forceDeactive = false;
	bool started = false; // an upgrade was assigned and the first frame has run
	std::string state;
	Engine::ListenerId capacityListener = 0;
};
