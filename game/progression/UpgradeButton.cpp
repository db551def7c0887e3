/*
 * Sells one upgrade level at a time and keeps the button's look in step with it. Start, money and
 * capacity events and finished purchases all lead to UpdateButtons, which picks a state, paints it
 * and rewrites the labels. Both ways to pay meet in Raise, which plays the feedback and asks the
 * manager for the level, and then in Announce, which tells the rest of the game. Until Start has
 * run, money changes are ignored.
 */
#include "game/progression/UpgradeButton.h"

#include "engine/core/SceneObject.h"
#include "engine/services/Haptics.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Format.h"
#include "engine/util/Text.h"
#include "game/framework/Ads/TamrokMediation.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/framework/UpgradeSystem/UpgradeManager.h"

using TamrokGame::EventSystem::EventManager;
using TamrokGame::UpgradeSystem::UpgradeCapacity;
using TamrokGame::UpgradeSystem::UpgradeManager;

void UpgradeButton::Awake() {
	auto* p = Object().GetComponent<TamrokGame::ButtonParser>();
	if (!p) p = &Object().AddComponent<TamrokGame::ButtonParser>();
	parser = Engine::HandleOf(*p);
	if (auto* b = Object().GetComponent<Engine::Ui::Button>()) button = Engine::HandleOf(*b);
}

void UpgradeButton::Start() {
	if (!upgrade) return; // a button left without an upgrade stays as authored
	// From here on the button works on the object the manager returns, so labels, price and
	// purchases all read the same level.
	if (auto* manager = UpgradeManager::TryInstance()) upgrade = &manager->Initialize(*upgrade);
	if (auto* p = parser.Get())
		p->SetText("displayName", Engine::ToUpperInvariant(upgrade->displayName), false);
	started = true;
	UpdateButtons();
	if (capacity)
		capacityListener =
		    capacity->OnChange.AddListener(Engine::HandleOf(*this), &UpgradeButton::OnCapacityChanged);
}

void UpgradeButton::OnEnable() {
	EventManager::StartListening(SaveData::OnMoneyChanged, *this, &UpgradeButton::OnMoneyChanged);
	// Called directly because changes made while the button was disabled were not heard. On the
	// first enable, before Start, it does nothing.
	OnMoneyChanged(SaveData::Money());
}

void UpgradeButton::OnDisable() {
	EventManager::StopListening(SaveData::OnMoneyChanged, *this, &UpgradeButton::OnMoneyChanged);
}

// The capacity asset outlives every scene, so its listener must not outlive the button.
void UpgradeButton::OnDestroy() {
	if (capacity && capacityListener) capacity->OnChange.RemoveListener(capacityListener);
}

void UpgradeButton::OnMoneyChanged(float /*money*/) {
	if (started) UpdateButtons();
}

void UpgradeButton::OnCapacityChanged(UpgradeCapacity& /*changed*/) {
	if (started) UpdateButtons();
}

std::optional<float> UpgradeButton::CurrentPrice() const {
	if (!upgrade || !price) return std::nullopt;
	// Level 1 is x = 0. With the formula "100+x*150", leaving level 1 costs 100 and leaving level
	// 3 costs 100 + 2 * 150 = 400.
	return price->Evaluate(static_cast<float>(upgrade->level - 1));
}

// An empty list passes and null entries are skipped. The upgrade must be set: UpdateButtons checks
// that before calling.
bool UpgradeButton::RequirementsMet() const {
	for (const auto* r : requirements)
		if (r && !r->Evaluate(upgrade->level)) return false;
	return true;
}

void UpgradeButton::UpdateButtons() {
	if (!upgrade) return;
	Engine::Ui::Button* b = button.Get();
	std::optional<float> cost = CurrentPrice();
	// Tested first so that a maxed upgrade also disables an ad button, which would otherwise show
	// as active whatever the price.
	if (upgrade->IsMaxed() || (capacity && capacity->IsMaxed())) {
		if (b) b->interactable = false;
		Paint(false, DisabledState);
	} else if (forceDeactive) {
		Paint(false, DisabledState);
	} else if (isAd) {
		Paint(true, ActiveState);
	} else if (!cost || *cost > SaveData::Money()) {
		Paint(false, DisabledState);
	} else if (RequirementsMet()) {
		if (b) b->interactable = true;
		Paint(true, ActiveState);
	} else {
		if (b) b->interactable = false;
		Paint(false, DisabledState);
	}
	WriteTexts();
}

void UpgradeButton::Paint(bool isActive, std::string_view newState) {
	for (const ColoredPart& part : coloredParts)
		part.SetActive(isActive, *this, false);
	ChangeState(newState);
}

void UpgradeButton::WriteTexts() {
	auto* p = parser.Get();
	if (!p) return;
	p->SetText("level", "Level " + std::to_string(upgrade->level), true);
	// Only the upgrade's own maximum replaces the price. With the capacity full, the button is
	// disabled but still shows what the next level costs.
	if (upgrade->IsMaxed()) {
		p->SetFullText("price", FullText);
		return;
	}
	std::optional<float> cost = CurrentPrice();
	p->SetText("price", cost ? Engine::FormatFloat(*cost) : std::string("-"), true);
}

void UpgradeButton::ChangeState(std::string_view newState) {
	state = std::string(newState);
	for (const StateToObject& s : stateToObjects)
		if (auto* o = s.object.Get()) o->SetActive(s.state == newState);
	// Two colours are needed; a shorter list leaves the shadow as authored.
	if (auto* s = shadow.Get(); s && shadowColors.size() >= 2)
		s->effectColor = newState == ActiveState ? shadowColors[1] : shadowColors[0];
}

void UpgradeButton::Click() {
	if (!upgrade) return;
	if (isAd) {
		if (forceDeactive) return;
		// The reward arrives through a callback, when this button may already be gone, so the
		// callback holds a handle and looks the button up again.
		TamrokMediation::ShowRewarded(
		    [self = Engine::HandleOf(*this)] {
			    if (auto* b = self.Get()) b->OnRewarded();
		    },
		    nullptr, std::string(PlacementPrefix) + upgrade->displayName);
		return;
	}
	std::optional<float> cost = CurrentPrice();
	if (!cost || SaveData::Money() < *cost) return;
	// Money is taken only after the manager has accepted the raise, so a refusal costs nothing.
	// The cost was read before the raise: at 100 for this level and 250 for the next, the player
	// pays 100.
	if (!Raise(true)) return;
	SaveData::SetMoney(SaveData::Money() - *cost);
	Announce();
}

void UpgradeButton::OnRewarded() {
	if (upgrade && Raise(false)) Announce();
}

bool UpgradeButton::Raise(bool disableButton) {
	Engine::Ui::Button* b = button.Get();
	if (b && disableButton) b->SetEnabled(false);
	Engine::Transform& t = Object().GetTransform();
	Engine::Tw::Kill(t, true); // a punch still running ends at rest before the next one starts
	// The callback captures a handle, not the pointer, so a button destroyed during the punch is
	// simply left alone.
	Engine::Tw::DOPunchScale(t, {0.1f, 0.1f, 0.1f}, PunchSeconds, 10, 1.0f).OnComplete([h = button] {
		if (auto* again = h.Get()) again->SetEnabled(true);
	});
	if (auto* source = audioSource.Get(); source && moneySound) source->PlayOneShot(moneySound);
	auto* manager = UpgradeManager::TryInstance();
	return manager && manager->Upgrade(*upgrade, 1);
}

void UpgradeButton::Announce() {
	// The button does not listen for its own event, so it redraws itself here. A money purchase
	// has already been paid for, so the new price is compared with what is left.
	UpdateButtons();
	EventManager::TriggerEvent(OnUpgradeEvent, *upgrade);
	EventManager::TriggerEvent(OnAfterUpgradeEvent, *upgrade);
	Engine::Haptics::Play(Engine::HapticPreset::SoftImpact);
	OnClick.Invoke();
}
