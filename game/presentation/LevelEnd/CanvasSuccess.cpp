/*
 * Runs one showing of the success screen as a small state machine. Enabling clears the last
 * answer, computes the reward and starts the arrow, whose tween calls CheckArea on each update to
 * keep multiplier, amount and highlight in step. A claim or decline passes through Answer, which
 * admits one per showing, and then OnRewarded sends the tokens and schedules the move to the next
 * level.
 */
#include "game/presentation/LevelEnd/CanvasSuccess.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Haptics.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Format.h"
#include "game/framework/MoneySpawner.h"
#include "game/framework/SaveData/SaveData.h"

int CanvasSuccess::Reward(int level, float score, int multiplierMin, int multiplierMax) {
	int base = level < 4 ? 100 : level < 8 ? 250 : 500;
	return base + (score < 100.0f ? multiplierMin : multiplierMax) * static_cast<int>(score);
}

void CanvasSuccess::OnEnable() {
	answered = false;
	// With no previous area, the first area found counts as a change, so its colour and amount are
	// always set.
	previousArea.reset();
	// Answer switched both buttons off in the previous showing.
	for (const auto& h : {claimButton, noThanksButton})
		if (auto* b = h.Get()) b->interactable = true;
	if (auto* t = scoreText.Get()) t->SetText("%" + Engine::FormatCustom(score, "0"));
	rewardedMoneyAmount =
	    Reward(SaveData::CurrentLevel(), score, extraMoneyMultiplierMin, extraMoneyMultiplierMax);
	if (auto* t = moneyText.Get()) t->SetText(std::to_string(multiplier * rewardedMoneyAmount));
	StartArrow();
	noThanksButtonDelay = 1.0f;
	noThanksButtonTween.Kill();
	noThanksButtonTween = Engine::Tw::DelayedCall(noThanksButtonDelay, [h = noThanksButton] {
		                      if (auto* b = h.Get())
			                      Engine::Tw::DOScale(b->GetTransform(), 1.0f, RevealSeconds);
	                      }).SetTarget(Engine::AnyHandle(Engine::HandleOf(*this)));
}

// A showing again restarts the slide from a clean state: the old tween goes first, or two would
// drive the arrow at once.
void CanvasSuccess::StartArrow() {
	multiplierArrowTween.Kill();
	Engine::Transform* arrow = multiplierArrow.Get();
	if (!arrow) return;
	multiplierArrowLapTime = 0.75f;
	// One lap is a single direction, so there and back takes 1.5 s. The linear ease keeps the
	// speed even across the areas.
	multiplierArrowTween = Engine::Tw::DOLocalMoveX(*arrow, ArrowEndX, multiplierArrowLapTime)
	                           .SetEase(Engine::Tw::Ease::Linear)
	                           .SetLoops(-1, Engine::Tw::LoopType::Yoyo)
	                           .OnUpdate([self = Engine::HandleOf(*this)] {
		                           if (auto* s = self.Get()) s->CheckArea();
	                           });
}

const CanvasSuccess::MultiplierArea* CanvasSuccess::GetCurrentArea() const {
	const Engine::Transform* arrow = multiplierArrow.Get();
	if (!arrow) return nullptr;
	float x = arrow->LocalPosition().x;
	// Both ends count, so on a shared border the earlier entry wins: with 0 to 100 and 100 to 200,
	// x = 100 picks the first.
	for (const MultiplierArea& a : multiplierAreas)
		if (a.minX <= x && x <= a.maxX) return &a;
	return nullptr;
}

void CanvasSuccess::CheckArea() {
	const MultiplierArea* current = GetCurrentArea();
	if (!current) return; // between areas the last multiplier holds
	// Valid because GetCurrentArea returns a pointer into this same vector.
	size_t index = static_cast<size_t>(current - multiplierAreas.data());
	// Runs on every tween update, but label and colours change only on entering another area.
	if (previousArea == index) return;
	multiplier = current->multiplier;
	if (auto* t = moneyText.Get()) t->SetText(std::to_string(multiplier * rewardedMoneyAmount));
	if (auto* image = current->image.Get()) image->color = current->activeColor;
	// The stored index is checked again in case the list has become shorter since.
	if (previousArea && *previousArea < multiplierAreas.size())
		if (auto* image = multiplierAreas[*previousArea].image.Get())
			image->color = multiplierAreas[*previousArea].disabledColor;
	previousArea = index;
}

// Sets the flag before anything is paid, and stops the arrow so that the area under it can no
// longer change.
bool CanvasSuccess::Answer() {
	if (answered) return false;
	answered = true;
	multiplierArrowTween.Kill();
	if (auto* b = noThanksButton.Get()) Engine::Tw::Kill(b->GetTransform());
	for (const auto& h : {claimButton, noThanksButton})
		if (auto* b = h.Get()) b->interactable = false;
	Engine::Haptics::Play(Engine::HapticPreset::SoftImpact);
	return true;
}

void CanvasSuccess::ClaimButtonClicked() {
	if (!Answer()) return;
	// Read once more at the click, as the last CheckArea may lag behind the arrow; between areas
	// the earlier multiplier stays.
	if (const MultiplierArea* area = GetCurrentArea()) multiplier = area->multiplier;
	OnRewarded(true);
}

void CanvasSuccess::NoThanksButtonClicked() {
	if (!Answer()) return;
	OnRewarded(false);
	if (auto* t = moneyText.Get()) t->SetText(std::to_string(rewardedMoneyAmount));
}

// A reward of 410 at multiplier 3 pays 1230 on a claim and 410 on a decline, in the same number of
// tokens.
void CanvasSuccess::OnRewarded(bool success) {
	int amount = success ? rewardedMoneyAmount * multiplier : rewardedMoneyAmount;
	Engine::Vec3 from = moneyParent.Get() ? moneyParent.Get()->Position() : Engine::Vec3{};
	if (auto* popper = Engine::FindFirstObjectOfType<IMoneySpawner>())
		popper->Spawn(Tokens, static_cast<float>(amount), from, Scatter, {}, false, 0, true);
	continuation.Kill();
	continuation = Engine::Tw::DelayedCall(ContinueSeconds, [h = buttonSuccess] {
		               if (auto* b = h.Get()) b->OnClick();
	               }).SetTarget(Engine::AnyHandle(Engine::HandleOf(*this)));
}

void CanvasSuccess::KillTweens() {
	multiplierArrowTween.Kill();
	noThanksButtonTween.Kill();
	continuation.Kill();
	if (auto* b = noThanksButton.Get()) Engine::Tw::Kill(b->GetTransform());
}

void CanvasSuccess::OnDestroy() {
	KillTweens();
}
