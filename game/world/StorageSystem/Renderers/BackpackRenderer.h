#pragma once
// The bag HUD: "total / capacity" and one count pop-up per kind held, matched by the pop-up's name
// containing the kind's id (both in lower case). Redraws on every change of the bag and after an
// upgrade is bought, so a raised capacity shows at once.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/world/StorageSystem/Backpack.h"

namespace TamrokGame::UpgradeSystem {
class Upgrade;
}

class BackpackRenderer : public Engine::Component {
public:
	static constexpr std::string_view OnAfterUpgradeEvent = "OnAfterUpgrade";

	Engine::Handle<Backpack> backpack;                           // inspector
	Engine::Handle<Engine::Ui::Text> capacityText;               // inspector; optional
	std::vector<Engine::Handle<Engine::SceneObject>> itemPopups; // inspector: one per kind shown

	void UpdateUI(Storage& storage); // the argument is unused: it always draws `backpack`
	void OnUpgrade(TamrokGame::UpgradeSystem::Upgrade& upgrade);

protected:
	void Start() override;
	void OnEnable() override;
	void OnDisable() override;
	void OnDestroy() override;
};
