#pragma once
// The failure screen: each showing pays rewardedMoneyAmount in ten money tokens from its money
// point and shows a score of "%0". Its ButtonFail restarts the level.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

class CanvasFail : public Engine::Component {
public:
	static constexpr int Tokens = 10;
	static constexpr float Scatter = 15.0f;

	Engine::Handle<Engine::Transform> moneyParent;
	Engine::Handle<Engine::Ui::Text> moneyText;
	Engine::Handle<Engine::Ui::Text> scoreText;
	int rewardedMoneyAmount = 1000;
	int extraMoneyMultiplier = 5; // not read

protected:
	void OnEnable() override;
};
