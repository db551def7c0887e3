#pragma once
// The success screen. It computes the reward from the saved level and the score, slides an arrow
// back and forth over multiplier areas, and pays in ten money tokens when the player claims (the
// reward times the multiplier under the arrow) or declines (the plain reward); 2 s of real time
// later it presses its ButtonSuccess. The first claim or decline locks both buttons for the rest
// of the showing, so a second tap pays nothing and starts no second continuation.
//
// Reward: 100 below level 4, 250 below level 8, else 500; plus (min multiplier below a score of
// 100, else max) × the whole score. While the arrow stands outside every area the last multiplier
// holds.

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/LevelEnd/LevelEndButtons.h"

class CanvasSuccess : public Engine::Component {
public:
	struct MultiplierArea {
		Engine::Color disabledColor{0.5f, 0.5f, 0.55f, 1};
		Engine::Color activeColor{1.0f, 0.8f, 0.25f, 1};
		int multiplier = 2;
		Engine::Handle<Engine::Ui::Image> image;
		float minX = 0.0f; // the arrow's local x range, both ends included
		float maxX = 0.0f;
	};

	static constexpr float ArrowEndX = 450.0f;
	static constexpr float ContinueSeconds = 2.0f; // real time after the tokens leave
	static constexpr float RevealSeconds = 0.3f;
	static constexpr int Tokens = 10;
	static constexpr float Scatter = 250.0f;

	// Inspector, in the scene's order.
	Engine::Handle<Engine::Transform> moneyParent;
	Engine::Handle<Engine::Ui::Text> moneyText;
	Engine::Handle<Engine::Ui::Text> scoreText;
	float score = 0.0f; // percent
	int rewardedMoneyAmount = 500;
	int extraMoneyMultiplierMax = 4;
	int extraMoneyMultiplierMin = 2;
	int multiplier = 2;
	Engine::Handle<Engine::Ui::Button> claimButton;
	Engine::Handle<Engine::Ui::Button> noThanksButton;
	Engine::Handle<Engine::Transform> multiplierArrow;
	std::vector<MultiplierArea> multiplierAreas;
	float multiplierArrowLapTime = 0.75f;
	float noThanksButtonDelay = 1.0f;
	Engine::Handle<ButtonSuccess> buttonSuccess;
	Engine::Handle<ButtonFail> buttonFail; // kept for the progress panel; the continuation moves on

	void ClaimButtonClicked();
	void NoThanksButtonClicked();
	void OnRewarded(bool success);
	// The first area holding the arrow's local x, or none.
	const MultiplierArea* GetCurrentArea() const;

	static int Reward(int level, float score, int multiplierMin, int multiplierMax);
	bool Answered() const { return answered; }

protected:
	void OnEnable() override;
	void OnDestroy() override;

private:
	void StartArrow();
	void CheckArea();
	// Common to claim and decline: false when this showing was already answered.
	bool Answer();
	void KillTweens();

	std::optional<size_t> previousArea;
	bool answered = false;
	Engine::Tw::Tween multiplierArrowTween;
	Engine::Tw::Tween noThanksButtonTween;
	Engine::Tw::Tween continuation;
};
