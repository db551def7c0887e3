/*
 * Shows the skill level as a slider, two labels and a scroll position, and sells the next level
 * for golden buttons. A purchase does not redraw the panel directly: it triggers the upgrade
 * event, which this panel also hears. The buy button follows the golden button count through a
 * separate event. The scroll position is set only on enabling, while the slider and labels follow
 * each upgrade.
 */
#include "game/progression/UpgradeSlider.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/framework/UpgradeSystem/UpgradeManager.h"

using TamrokGame::EventSystem::EventManager;
using TamrokGame::UpgradeSystem::UpgradeManager;

namespace {
constexpr int TopEaseLevel = 15; // the last step keeps the library's own ease
}

std::string UpgradeSlider::LevelLabel(int value) {
	return "<size=110>SKILL LEVEL</size> " + std::to_string(value);
}

// A panel with no upgrade assigned counts as level 1, so the tables are read at index 0.
int UpgradeSlider::Level() const {
	return level ? level->level : 1;
}

void UpgradeSlider::OnEnable() {
	if (scrollRect.Get()) {
		// A level below 1 becomes a huge unsigned index, so the size check rejects it just like a
		// level past the end of the table, and the offset stays 0.
		size_t i = static_cast<size_t>(Level() - 1);
		float offset = i < contentHeight.size() ? static_cast<float>(contentHeight[i]) : 0.0f;
		// Turns an offset into a normalized position: 0 gives 1, and 1087 gives 1 - 1087 / 2174 =
		// 0.5.
		StartRoutine(ApplyScrollPosition(scrollRect, 1.0f + offset / -ScrollHeight));
	}
	Redraw();
	EventManager::StartListening(OnUpgradeEvent, *this, &UpgradeSlider::UpdateSlider);
	EventManager::StartListening(SaveData::OnGoldenButtonChanged, *this,
	                             &UpgradeSlider::OnGoldenButtonChanged);
	// Sets the buy button at once, since changes made while the panel was disabled were not heard.
	OnGoldenButtonChanged(SaveData::GoldenButton());
}

void UpgradeSlider::OnDisable() {
	EventManager::StopListening(OnUpgradeEvent, *this, &UpgradeSlider::UpdateSlider);
	EventManager::StopListening(SaveData::OnGoldenButtonChanged, *this,
	                            &UpgradeSlider::OnGoldenButtonChanged);
}

// Refused at the top level before anything is taken: the golden buttons would buy nothing.
void UpgradeSlider::Upgrade() {
	if (!level || level->IsMaxed()) return;
	if (SaveData::GoldenButton() < Cost) return;
	SaveData::SetGoldenButton(SaveData::GoldenButton() - Cost);
	if (auto* manager = UpgradeManager::TryInstance()) manager->Upgrade(*level, 1);
	EventManager::TriggerEvent(OnUpgradeEvent, *level);
}

void UpgradeSlider::UpdateSlider(TamrokGame::UpgradeSystem::Upgrade& /*upgrade*/) {
	Redraw();
}

void UpgradeSlider::Redraw() {
	int l = Level();
	size_t i = static_cast<size_t>(l - 1);
	// With no table entry for this level the slider stays where it is, while the labels below
	// still change.
	if (Engine::Ui::Slider* s = slider.Get(); s && i < sliderValues.size()) {
		Engine::Handle<Engine::Ui::Slider> h = slider;
		auto tween = Engine::Tw::To<float>(
		    Engine::AnyHandle(h), [h] { return h.Get()->Value(); }, [h](float v) { h.Get()->SetValue(v); },
		    sliderValues[i], SlideSeconds);
		if (l != TopEaseLevel) tween.SetEase(Engine::Tw::Ease::OutExpo);
	}
	for (const auto& text : {levelText, levelBGText})
		if (auto* t = text.Get()) t->SetText(LevelLabel(l));
}

void UpgradeSlider::OnGoldenButtonChanged(int /*button*/) {
	// The count is read from the save data, not from the argument, so a direct call and an event
	// give the same answer.
	if (auto* b = upgradeButton.Get()) b->interactable = SaveData::GoldenButton() >= Cost;
}

Engine::Routine UpgradeSlider::ApplyScrollPosition(Engine::Handle<Engine::Ui::ScrollRect> scroll,
                                                   float verticalPos) {
	// The position is applied only once the frame has ended. The view may be gone by then, so it
	// is passed as a handle and looked up after the wait.
	co_await Engine::EndOfFrame();
	Engine::Ui::ScrollRect* s = scroll.Get();
	if (!s) co_return;
	s->SetVerticalNormalizedPosition(verticalPos);
	if (auto* rect = s->GetComponent<Engine::Ui::RectTransform>())
		Engine::Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}
