#include "game/progression/UpgradePrice.h"

#include "engine/data/AssetReader.h"
#include "engine/data/AssetSystem.h"
#include "engine/data/Formula.h"
#include "engine/util/Log.h"

// x is passed as a variable rather than spliced into the text, so a level never meets the
// culture's decimal comma and a function name holding an x (max, exp) is left whole.
std::optional<float> UpgradePrice::Evaluate(float value) const {
	if (broken) return std::nullopt;
	std::optional<double> price = Engine::Formula::Evaluate(equation, {{"x", static_cast<double>(value)}});
	if (!price) {
		broken = true;
		Engine::Log::Error("UpgradePrice '" + name + "': cannot read the formula \"" + equation +
		                   "\"; the upgrade cannot be bought");
		return std::nullopt;
	}
	return static_cast<float>(*price);
}

void UpgradePrice::Read(Engine::AssetReader& r) {
	r.Required("equation", equation);
}

void RegisterUpgradePriceAssets(Engine::AssetSystem& assets) {
	assets.Register<UpgradePrice>("upgrade_prices");
}
