#pragma once
// The level row of an upgrade button: with n bars, the first ((level − 1) mod n) + 1 are lit, so
// the row fills and starts again empty every n levels; an optional label shows "Level L". Drawn at
// the first frame and on every "OnUpgrade".

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/progression/LevelBar.h"

namespace TamrokGame::UpgradeSystem {
class Upgrade;
}
class UpgradeButton;

class UpgradeGraphics : public Engine::Component {
public:
	static constexpr std::string_view OnUpgradeEvent = "OnUpgrade";

	Engine::Handle<UpgradeButton> upgradeButton;
	Engine::Handle<Engine::Ui::Text> levelDisplay; // optional
	std::vector<Engine::Handle<LevelBar>> levelBars;

	void RenderBars();
	void OnUpgrade(TamrokGame::UpgradeSystem::Upgrade& upgrade);
	void ResetAllColor();

	// Whether bar `index` of `count` is lit at `level`; pure, for the row's wrap-around.
	static bool IsLit(int index, int count, int level);

protected:
	void Start() override { RenderBars(); }
	void OnEnable() override;
	void OnDisable() override;
};
