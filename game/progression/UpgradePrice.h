#pragma once
// The price of an upgrade's next level as a formula in data ("100+x*150"), with x the level being
// left (the upgrade's level minus 1). One asset per upgrade in "upgrade_prices.json", named after
// the upgrade. A formula the evaluator cannot read is named once in an error line and gives no
// price from then on, so the button shows it cannot be bought rather than selling it for nothing.

#include <optional>
#include <string>

#include "engine/data/Asset.h"

namespace Engine {
class AssetSystem;
}

class UpgradePrice : public Engine::Asset {
public:
	std::string equation = "250+x*250";

	// The price for `value` (level − 1); nullopt when the formula is malformed.
	std::optional<float> Evaluate(float value) const;

	void Read(Engine::AssetReader& reader) override;

private:
	mutable bool broken = false; // set at the first failed evaluation; kept for the run
};

void RegisterUpgradePriceAssets(Engine::AssetSystem& assets);
