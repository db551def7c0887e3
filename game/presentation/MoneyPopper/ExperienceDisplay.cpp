/*
 * Draws the saved experience as a level, a progress text and a bar, with ProgressFor doing the
 * arithmetic. The first frame and each experience change while enabled both end in Render, which
 * reads the store again. Each widget is optional, and the level event goes out after them whether
 * or not any is set.
 */
#include "game/presentation/MoneyPopper/ExperienceDisplay.h"

#include <algorithm>

#include "engine/util/Format.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/presentation/MoneyPopper/ExperienceProgress.h"

using TamrokGame::EventSystem::EventManager;

// The leading :: reaches the free function, which this member's name would otherwise hide.
int ExperienceDisplay::CalculateLevel(int exp) const {
	return ::CalculateLevel(levelExpList, exp);
}

void ExperienceDisplay::Render() {
	const ExperienceProgress shown = ProgressFor(levelExpList, SaveData::Experience());
	if (Engine::Ui::Text* text = levelText.Get()) text->SetText(Engine::FormatInt(shown.level));
	if (Engine::Ui::Text* text = experienceText.Get())
		text->SetText(Engine::FormatInt(shown.progress) + "/" + Engine::FormatInt(shown.span));
	if (Engine::Ui::Slider* bar = slider.Get()) {
		// A top level with no gap left to show still reads as a full bar, not an empty one.
		const float max =
		    shown.full ? static_cast<float>(std::max(shown.span, 1)) : static_cast<float>(shown.span);
		// The maximum goes in first, so the value is set against this level's span. With a single
		// threshold, span is 0 and full is true: both become 1.
		bar->maxValue = max;
		bar->SetValue(shown.full ? max : static_cast<float>(shown.progress));
	}
	EventManager::TriggerEvent(OnLevelChanged, shown.level);
}

void ExperienceDisplay::MoneyReached() {
	RestartPulse();
}

Engine::Transform* ExperienceDisplay::IconTransform() const {
	Engine::Ui::Image* image = moneyIcon.Get();
	return image ? &image->GetTransform() : nullptr;
}

void ExperienceDisplay::Start() {
	SetUpCounter();
	Render();
}

void ExperienceDisplay::OnEnable() {
	EventManager::StartListening(SaveData::OnExperienceChanged, *this, &ExperienceDisplay::ExperienceChanged);
}

void ExperienceDisplay::OnDisable() {
	EventManager::StopListening(SaveData::OnExperienceChanged, *this, &ExperienceDisplay::ExperienceChanged);
}

void ExperienceDisplay::ExperienceChanged(int) {
	Render();
}
