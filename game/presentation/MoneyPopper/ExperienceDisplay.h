#pragma once
// The HUD's experience counter: turns the saved experience into a level, the progress into that
// level and a bar toward the next, and announces the level as "OnLevelChanged" each time it
// redraws (level gates compare it with their needed level). Target of the experience tokens.

#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/presentation/MoneyPopper/HudCounter.h"

class ExperienceDisplay : public HudCounter {
public:
	static constexpr std::string_view OnLevelChanged = "OnLevelChanged"; // int: the level shown

	// Inspector, after parentCanvas.
	Engine::Handle<Engine::Ui::Text> experienceText; // "progress/span"
	Engine::Handle<Engine::Ui::Text> levelText;      // the level number
	Engine::Handle<Engine::Ui::Slider> slider;       // max = span, value = progress
	Engine::Handle<Engine::Ui::Image> moneyIcon;     // the experience icon, the tokens' target
	std::vector<int> levelExpList;                   // cumulative thresholds (experience_levels.json)
	int prevLevel = 0;                               // kept for scene data; not used

	// The count of thresholds reached (see ExperienceProgress.h); 0 below the first.
	int CalculateLevel(int exp) const;
	// Redraws from SaveData.Experience and raises "OnLevelChanged", even when the level is the same.
	void Render();
	void MoneyReached(); // restarts the icon pulse

protected:
	Engine::Transform* IconTransform() const override;
	void Start() override;
	void OnEnable() override;
	void OnDisable() override;

private:
	void ExperienceChanged(int value);
};
