/*
 * Writes the fixed reward to the label and sends it off as tokens on every enabling; without a
 * money point they start from a default position.
 */
#include "game/presentation/LevelEnd/CanvasFail.h"

#include "engine/core/Runtime.h"
#include "game/framework/MoneySpawner.h"

void CanvasFail::OnEnable() {
	if (auto* t = moneyText.Get()) t->SetText(std::to_string(rewardedMoneyAmount));
	Engine::Vec3 from = moneyParent.Get() ? moneyParent.Get()->Position() : Engine::Vec3{};
	if (auto* popper = Engine::FindFirstObjectOfType<IMoneySpawner>())
		popper->Spawn(Tokens, static_cast<float>(rewardedMoneyAmount), from, Scatter, {}, false, 0, true);
	if (auto* t = scoreText.Get()) t->SetText("%0");
}
