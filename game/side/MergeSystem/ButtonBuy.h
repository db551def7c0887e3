#pragma once
// The badge beside the workshop's buy button: the tier new pieces come at, as "lvl" and its number
// and as the tier's picture. It follows the worker upgrade ("Player") from its first frame on, and
// ignores every other upgrade.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Engine::Ui {
class Image;
class Text;
} // namespace Engine::Ui
namespace TamrokGame::UpgradeSystem {
class Upgrade;
}

namespace TamrokGame::SlotSystem {

// A tier's picture: an atlas sprite and its tint.
struct TierImage {
	std::string sprite;
	Engine::Color color = Engine::Color::White();
};

class ButtonBuy : public Engine::Component {
public:
	UpgradeSystem::Upgrade* upgrade = nullptr;
	Engine::Handle<Engine::Ui::Text> levelText;
	Engine::Handle<Engine::Ui::Image> renderImage;
	std::vector<TierImage> renderPerLevel; // one per tier

	void Refresh(UpgradeSystem::Upgrade& raised);

protected:
	void Start() override;
	void OnEnable() override;
	void OnDisable() override;
};

} // namespace TamrokGame::SlotSystem
