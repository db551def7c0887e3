#pragma once
// The level-end panel that fills toward the store's next locked skin. Each showing adds 34 %
// (a showing that starts at 80 % or more ends at exactly 100 %), saved under
// "ProgressPercentage". Below 100 % a rewarded video adds 50 % more; at 100 % the skin is won:
// a video makes it bought, "no thanks" makes it buyable in the store. Either way the skin's
// picture flies to the store button and the level ends through the success action (score 100 or
// more) or the failure action. With no locked skin left the panel hides and ends the level at once.
//
// The panel resolves once per showing: the first path that grants the skin or ends the level
// locks all three buttons, and a later path does nothing; taking over kills the pending end that
// a bonus below 100 % schedules. Its level-end actions are the screen's own buttons, which share
// one turn per showing with the success screen's continuation, so the screen ends the level once.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/StoreSystem/LockedItemData.h"
#include "game/presentation/LevelEnd/LevelEndButtons.h"

class ProgressPanelController : public Engine::Component {
public:
	static constexpr std::string_view ProgressKey = "ProgressPercentage";
	static constexpr int Step = 34;
	static constexpr int FullFrom = 80; // a showing from here on completes the bar
	static constexpr int BonusPercentage = 50;
	static constexpr float NoThanksDelay = 2.0f;
	static constexpr float RevealSeconds = 0.3f;
	static constexpr float BonusContinueSeconds = 1.5f;
	static constexpr std::string_view ClaimPlacement = "RV_ProgressItem";
	static constexpr std::string_view BonusPlacement = "RV_ProgressBonus";

	// Inspector, in the scene's order.
	TamrokGame::StoreSystem::LockedItemData lockedItem;
	Engine::Handle<Engine::Ui::Image> progressImage; // filled 0 to 1
	Engine::Handle<Engine::Ui::Image> backgroundImage;
	Engine::Handle<Engine::Ui::Text> percentageText;
	Engine::Handle<Engine::Ui::Text> offerPercentageText;
	int percentage = 0;
	Engine::Tw::Tween multiplierArrowTween; // killed by the buttons; nothing here fills it
	Engine::Handle<Engine::Ui::Button> rewardedButton;
	Engine::Handle<Engine::Ui::Button> noThanksButton;
	Engine::Handle<Engine::Ui::Button> claimButton;
	Engine::Handle<ButtonSuccess> buttonSuccess;
	Engine::Handle<ButtonFail> buttonFail;
	float score = 100.0f;
	float fillTime = 1.0f;
	bool isCompleted = false;
	float noThanksButtonDelay = NoThanksDelay;
	int percentageOffer = BonusPercentage;
	Engine::Handle<Engine::Ui::RectTransform> storeButton;
	Engine::Handle<Engine::Transform> itemJumpPos;

	void NoThanksButtonClicked();
	void ClaimButtonClicked();
	void RewardedButtonClicked();
	void OnClaimProgressItemRewarded(bool success);
	void OnExtraPercentageRewarded(bool success);

	// The progress after one more showing that starts from `saved`.
	static int NextPercentage(int saved);
	// Whole percent shown for a fill of `fill` (halves to even), at most 100.
	static int ShownPercent(float fill);
	bool Resolved() const { return resolved; }

protected:
	void OnEnable() override;
	void OnDisable() override;
	void OnDestroy() override;

private:
	void Init();
	void ShowButtons();
	bool SetProgress(float value);
	void GetStoreButton();
	void KillTweens();
	// Takes this showing's one outcome; false when one was taken, here or by the success screen.
	bool Resolve();
	void FinishLevel();
	void Win(TamrokGame::StoreSystem::StoreItemState state);

	bool resolved = false;
	Engine::Tw::Tween fill;
	Engine::Tw::Tween reveal;
	Engine::Tw::Tween pendingFinish;
	Engine::Tw::Tween flight;
};
