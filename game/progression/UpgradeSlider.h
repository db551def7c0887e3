#pragma once
// The skill-level panel: one upgrade, the skill level, shown as a stepped slider in a scroll view
// and as "SKILL LEVEL L"; its button buys the next level for 3 golden buttons, and can be pressed
// exactly while the player holds at least 3. At the top level a press is refused before any golden
// button is taken. Every "OnUpgrade" redraws the panel.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace TamrokGame::UpgradeSystem {
class Upgrade;
}

class UpgradeSlider : public Engine::Component {
public:
	static constexpr std::string_view OnUpgradeEvent = "OnUpgrade";
	static constexpr int Cost = 3;                 // golden buttons per skill level
	static constexpr float ScrollHeight = 2174.0f; // canvas units the offsets are measured against
	static constexpr float SlideSeconds = 1.0f;

	// Inspector, in the scene's order.
	std::vector<float> sliderValues; // [L − 1]: the slider at skill level L
	std::vector<int> contentHeight;  // [L − 1]: the scroll offset at skill level L
	TamrokGame::UpgradeSystem::Upgrade* level = nullptr;
	Engine::Handle<Engine::Ui::Slider> slider;
	Engine::Handle<Engine::Ui::ScrollRect> scrollRect;
	Engine::Handle<Engine::Ui::Button> upgradeButton;
	Engine::Handle<Engine::Ui::Text> levelText;
	Engine::Handle<Engine::Ui::Text> levelBGText;
	Engine::Handle<Engine::Ui::RectTransform> content; // not read

	void Upgrade();
	void UpdateSlider(TamrokGame::UpgradeSystem::Upgrade& upgrade);
	void OnGoldenButtonChanged(int button);
	Engine::Routine ApplyScrollPosition(Engine::Handle<Engine::Ui::ScrollRect> scroll, float verticalPos);

	static std::string LevelLabel(int level); // "<size=110>SKILL LEVEL</size> L"

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	void Redraw();
	int Level() const;
};
