/*
 * Each enable picks the next locked skin, saves the raised percentage and starts the bar tween,
 * then waits for one of three buttons. Video results come back through callbacks, and the paths
 * that grant the skin or end the level first ask Resolve(), acting only when it returns true. A
 * win goes through the store-button flight and reaches FinishLevel() from that sequence's last
 * callback; the other outcomes call it directly. Delayed work reaches the panel through a handle,
 * so a result that arrives after the panel is gone does nothing.
 */
#include "game/progression/ProgressPanelController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/services/Haptics.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Log.h"
#include "game/framework/Ads/TamrokMediation.h"
#include "game/framework/SaveData/SaveData.h"

using TamrokGame::StoreSystem::StoreItemState;
using TamrokGame::StoreSystem::StoreItemType;

namespace {
// An unset or expired handle is skipped here and in Show(), so a scene may leave a button out.
// This one only stops taps, while Show() switches the whole object.
void SetInteractable(const Engine::Handle<Engine::Ui::Button>& button, bool value) {
	if (auto* b = button.Get()) b->interactable = value;
}
void Show(const Engine::Handle<Engine::Ui::Button>& button, bool shown) {
	if (auto* b = button.Get()) b->GetObject().SetActive(shown);
}
} // namespace

// From an empty bar the showings give 34, 68 and 102, since 68 is still below 80. The result can
// therefore pass 100, which is why fullness is tested with >= 100 and the label is capped.
int ProgressPanelController::NextPercentage(int saved) {
	return saved < FullFrom ? saved + Step : 100;
}

// Rounds instead of truncating, so a fill a hair under 0.34 still reads 34. A target of 1.02 gives
// 102 and is shown as 100.
int ProgressPanelController::ShownPercent(float value) {
	return std::min(100, static_cast<int>(std::nearbyint(value * 100.0f)));
}

void ProgressPanelController::OnEnable() {
	resolved = false;
	for (const auto& b : {rewardedButton, noThanksButton, claimButton})
		SetInteractable(b, true);
	// With nothing to win, the saved percentage stays untouched, because Init() is never reached.
	const auto* item = lockedItem.CurrentLockedItem(StoreItemType::Skin);
	if (!item) {
		GetObject().SetActive(false);
		if (Resolve()) FinishLevel();
		return;
	}
	// An item without a sprite leaves the pictures the images already have.
	for (const auto& h : {progressImage, backgroundImage})
		if (auto* image = h.Get(); image && !item->itemSprite.empty()) image->sprite = item->itemSprite;
	Engine::Log::Info("Enabled progress panel");
	Init();
}

void ProgressPanelController::Init() {
	percentage = NextPercentage(SaveData::GetInt(ProgressKey));
	// Saved before the player chooses anything, so the step counts whichever button is pressed.
	SaveData::SetInt(ProgressKey, percentage);
	ShowButtons();
	noThanksButtonDelay = NoThanksDelay;
	reveal.Kill();
	// The button grows from whatever scale it has at that moment. An earlier delay is killed
	// first, so two showings can't both reveal it.
	reveal = Engine::Tw::DelayedCall(noThanksButtonDelay, [h = noThanksButton] {
		         if (auto* b = h.Get())
			         Engine::Tw::DOScale(b->GetTransform(), 1.0f, RevealSeconds).SetUpdate(true);
	         }).SetTarget(Engine::AnyHandle(Engine::HandleOf(*this)));
}

void ProgressPanelController::ShowButtons() {
	// The answer concerns the target, not the moving bar, so the buttons are switched at once
	// while the fill is still running.
	const bool full = SetProgress(static_cast<float>(percentage));
	if (!full) {
		percentageOffer = BonusPercentage;
		if (auto* t = offerPercentageText.Get()) t->SetText("GET + %" + std::to_string(percentageOffer));
	}
	Show(rewardedButton, !full);
	Show(claimButton, full);
}

bool ProgressPanelController::SetProgress(float value) {
	// The old tween must stop before the new one starts, or both would write the fill. Starting
	// from the current amount lets a bonus carry on from where the bar stands, for example from
	// 0.34 to 0.84.
	fill.Kill();
	Engine::Ui::Image* image = progressImage.Get();
	const float from = image ? image->FillAmount() : 0.0f;
	fill = Engine::Tw::Float(from, value / 100.0f, fillTime,
	                         [self = Engine::HandleOf(*this)](float v) {
		                         ProgressPanelController* panel = self.Get();
		                         if (!panel) return;
		                         if (auto* i = panel->progressImage.Get()) i->SetFillAmount(v);
		                         if (auto* t = panel->percentageText.Get())
			                         t->SetText(std::to_string(ShownPercent(v)) + "%");
	                         })
	           .SetUpdate(true)
	           .SetTarget(Engine::AnyHandle(Engine::HandleOf(*this)));
	return value >= 100.0f;
}

void ProgressPanelController::KillTweens() {
	// With isCompleted set, both animations are left running.
	if (isCompleted) return;
	multiplierArrowTween.Kill();
	if (auto* b = noThanksButton.Get()) Engine::Tw::Kill(b->GetTransform());
}

bool ProgressPanelController::Resolve() {
	if (resolved) return false;
	// Set before the level-end check below, so the showing is closed even when the answer is
	// false. Callers must not grant or end anything on false.
	resolved = true;
	pendingFinish.Kill();
	for (const auto& b : {rewardedButton, noThanksButton, claimButton})
		SetInteractable(b, false);
	// The success screen's continuation may have ended the level already: then nothing is left
	// for the panel to decide.
	const ButtonSuccess* success = buttonSuccess.Get();
	const ButtonFail* fail = buttonFail.Get();
	return !((success && success->Ended()) || (fail && fail->Ended()));
}

void ProgressPanelController::FinishLevel() {
	// The branch depends on score alone: with 100 or more and no success button nothing happens,
	// and the failure button is not tried instead.
	if (score >= 100.0f) {
		if (auto* b = buttonSuccess.Get()) b->OnClick();
	} else if (auto* b = buttonFail.Get()) {
		b->OnClick();
	}
}

// Doesn't end the level itself; GetStoreButton() does so when its sequence is over. Call it only
// after Resolve() returned true, or the skin could be granted twice.
void ProgressPanelController::Win(StoreItemState state) {
	lockedItem.UnlockItem(StoreItemType::Skin, state);
	GetStoreButton();
}

void ProgressPanelController::NoThanksButtonClicked() {
	// Tested before KillTweens() so that a late tap leaves the animations of the chosen outcome
	// alone.
	if (resolved) return;
	KillTweens();
	if (!Resolve()) return;
	if (percentage >= 100) {
		Win(StoreItemState::Unlocked);
		return;
	}
	FinishLevel();
	Engine::Haptics::Play(Engine::HapticPreset::SoftImpact);
}

void ProgressPanelController::ClaimButtonClicked() {
	if (resolved) return;
	KillTweens();
	Engine::Haptics::Play(Engine::HapticPreset::SoftImpact);
	SetInteractable(claimButton, false); // one video at a time; a failed one gives the button back
	auto self = Engine::HandleOf(*this);
	TamrokMediation::ShowRewarded(
	    [self] {
		    if (auto* p = self.Get()) p->OnClaimProgressItemRewarded(true);
	    },
	    [self](const std::string&) {
		    if (auto* p = self.Get()) p->OnClaimProgressItemRewarded(false);
	    },
	    ClaimPlacement);
}

void ProgressPanelController::OnClaimProgressItemRewarded(bool success) {
	// A video result that comes after another path has settled the showing is dropped here, before
	// it could unlock the button again.
	if (resolved) return;
	if (!success) {
		SetInteractable(claimButton, true);
		return;
	}
	if (Resolve()) Win(StoreItemState::Bought);
}

void ProgressPanelController::RewardedButtonClicked() {
	if (resolved) return;
	KillTweens();
	SetInteractable(rewardedButton, false);
	Engine::Haptics::Play(Engine::HapticPreset::SoftImpact);
	auto self = Engine::HandleOf(*this);
	TamrokMediation::ShowRewarded(
	    [self] {
		    if (auto* p = self.Get()) p->OnExtraPercentageRewarded(true);
	    },
	    [self](const std::string&) {
		    if (auto* p = self.Get()) p->OnExtraPercentageRewarded(false);
	    },
	    BonusPlacement);
}

void ProgressPanelController::OnExtraPercentageRewarded(bool success) {
	// While the wait below is running a further reward is ignored, so the bonus is added once.
	if (!success || resolved || pendingFinish.IsActive()) return;
	percentage += percentageOffer;
	SaveData::SetInt(ProgressKey, percentage);
	// From 34 the bonus gives 84: the bar moves, and the level ends after 1.5 s with 84 saved, so
	// the next showing completes it. From 68 it gives 118, and the skin is won right away.
	if (SetProgress(static_cast<float>(percentage))) {
		if (Resolve()) Win(StoreItemState::Bought);
		return;
	}
	pendingFinish = Engine::Tw::DelayedCall(BonusContinueSeconds, [self = Engine::HandleOf(*this)] {
		                ProgressPanelController* p = self.Get();
		                if (p && p->Resolve()) p->FinishLevel();
	                }).SetTarget(Engine::AnyHandle(Engine::HandleOf(*this)));
}

// The won skin's picture jumps into the store button, which slides in for it and out again;
// then the level ends.
void ProgressPanelController::GetStoreButton() {
	auto self = Engine::HandleOf(*this);
	Engine::Tw::Sequence sequence = Engine::Tw::NewSequence();
	auto* button = storeButton.Get();
	auto slide = [button](float x) {
		return Engine::Tw::To(
		    Engine::AnyHandle(Engine::HandleOf(*button)), [button] { return button->AnchoredPosition().x; },
		    [button](float v) {
			    // Reads y afresh on each step, so only x is driven by the slide.
			    button->SetAnchoredPosition({v, button->AnchoredPosition().y});
		    },
		    x, 0.5f);
	};
	if (button) sequence.Append(slide(250.0f));
	Engine::Ui::Image* image = progressImage.Get();
	Engine::Transform* jumpTo = itemJumpPos.Get();
	// The shrink and the jump are joined and share the same second. With every part present the
	// sequence lasts 0.5 + 1 + 0.5 + 0.5 = 2.5 s; a missing button or image just drops its steps,
	// and the level still ends.
	if (image) {
		sequence.Append(Engine::Tw::DOScale(image->GetTransform(), 0.0f, 1.0f));
		if (jumpTo)
			sequence.Join(Engine::Tw::DOJump(image->GetTransform(), jumpTo->Position(), 400.0f, 1, 1.0f));
	}
	if (button) sequence.Append(slide(650.0f));
	sequence.AppendInterval(0.5f);
	sequence.AppendCallback([self] {
		if (auto* p = self.Get()) p->FinishLevel();
	});
	sequence.SetUpdate(true).SetTarget(Engine::AnyHandle(self));
	flight = sequence;
}

void ProgressPanelController::OnDisable() {
	Engine::Log::Info("Disabled progress panel");
	// A full bar starts over only when the panel closes. Until then the key holds 100 or more,
	// from which NextPercentage() gives 100 again.
	if (percentage >= 100) SaveData::SetInt(ProgressKey, 0);
}

void ProgressPanelController::OnDestroy() {
	for (Engine::Tw::Tween* t : {&fill, &reveal, &pendingFinish, &flight})
		t->Kill();
}
