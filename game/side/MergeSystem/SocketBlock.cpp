/*
 * Locks a group of slots at start and opens them for money. A tap goes through Buy, which either
 * takes the price and runs Activate, or ends in Refuse, which only animates the price label.
 * Slots, badge and label are reached through handles, so one that is gone is skipped.
 */
#include "game/side/MergeSystem/SocketBlock.h"

#include "engine/core/SceneObject.h"
#include "engine/services/Haptics.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/util/Format.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/side/MergeSystem/Slot.h"

namespace TamrokGame::SlotSystem {

using namespace Engine;

std::string SocketBlock::PriceLabel(int price) {
	if (price < 1000) return "$" + FormatInt(price, Culture::Invariant());
	// Integer division drops the remainder: 120000 reads "$120K" and 1999 reads "$1K".
	return "$" + FormatInt(price / 1000, Culture::Invariant()) + "K";
}

void SocketBlock::Start() {
	if (Ui::Text* label = priceText.Get()) label->SetText(PriceLabel(price));
	for (const auto& h : slots)
		if (Slot* s = h.Get()) s->Lock();
}

void SocketBlock::Buy() {
	if (SaveData::Money() < static_cast<float>(price)) return Refuse();
	Haptics::Play(HapticPreset::SoftImpact);
	SaveData::SetMoney(SaveData::Money() - static_cast<float>(price));
	Activate();
}

// Takes no money itself; Buy has already charged the price.
void SocketBlock::Activate() {
	if (SceneObject* badge = ui.Get()) badge->SetActive(false);
	for (const auto& h : slots)
		if (Slot* s = h.Get()) s->Unlock();
	Object().SetActive(false);
}

void SocketBlock::Refuse() {
	Ui::Text* label = priceText.Get();
	// A tap during a running pulse is dropped, so two sequences never pull at the label's scale
	// and colour together.
	if (!label || pulse.IsPlaying()) return;
	Transform& t = label->GetTransform();
	Handle<Ui::Text> h = HandleOf(*label);
	auto tint = [h](Color to) {
		return Tw::To<Color>(
		    AnyHandle(h), [h] { return h.Get() ? h->color : Color::White(); },
		    [h](Color c) {
			    if (Ui::Text* l = h.Get()) l->color = c;
		    },
		    to, PulseStepSeconds);
	};
	pulse = Tw::NewSequence();
	pulse.Append(Tw::DOScale(t, PulseScale, PulseStepSeconds)).Join(tint(RefusedColor));
	pulse.Append(Tw::DOScale(t, 1.0f, PulseStepSeconds)).Join(tint(priceTextColor));
	// One loop is 0.2 s out and 0.2 s back, so two loops last 0.8 s.
	pulse.SetLoops(PulseCount).SetLink(label->GetObject());
}

} // namespace TamrokGame::SlotSystem
