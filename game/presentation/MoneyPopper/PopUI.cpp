#include "game/presentation/MoneyPopper/PopUI.h"

#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Haptics.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "engine/util/Format.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/presentation/MoneyPopper/HudCounter.h"
#include "game/presentation/MoneyPopper/MoneyPopper.h"

using namespace Engine;

namespace {

// Pays out the tokens still in the air when the runtime shuts down, while the store and the bus are
// still there; otherwise quitting mid-flight would lose them (at teardown nothing may be raised).
// It also settles, once per run, what a killed run left in the air (see PopUI.h).
struct TokenShutdown : RuntimeSystem {
	bool closed = false;
	bool settled = false;
	void Shutdown() override {
		for (PopUI* token : Runtime::Current().FindObjectsOfType<PopUI>(true))
			token->CreditNow();
		closed = true;
	}
};

std::string InFlightKey(TokenKind kind) {
	return std::string(PopUI::InFlightPrefix) + std::to_string(static_cast<int>(kind));
}

// Kept beside the wallet and written in the same frame as it, so a kill between a note's pick-up
// and its token's landing leaves the share on record instead of losing it.
void AddInFlight(TokenKind kind, float amount) {
	const std::string key = InFlightKey(kind);
	const float left = SaveData::GetFloat(key) + amount;
	SaveData::SetFloat(key, left > 0.0f ? left : 0.0f);
}

} // namespace

void PopUI::SettleLastRun() {
	TokenShutdown& ledger = Runtime::Current().Get<TokenShutdown>();
	if (ledger.settled) return;
	ledger.settled = true;
	for (TokenKind kind :
	     {TokenKind::Money, TokenKind::Experience, TokenKind::Gem, TokenKind::GoldenButton}) {
		const std::string key = InFlightKey(kind);
		if (!SaveData::HasKey(key)) continue;
		const float owed = SaveData::GetFloat(key);
		SaveData::SetFloat(key, 0.0f);
		Credit(kind, owed);
	}
}

void PopUI::Credit(TokenKind kind, float share) {
	if (!(share > 0.0f)) return;
	switch (kind) {
	case TokenKind::Money:
		SaveData::SetMoney(SaveData::Money() + share);
		break;
	case TokenKind::Experience:
		SaveData::SetExperience(SaveData::Experience() + static_cast<int>(share));
		break;
	case TokenKind::Gem:
		SaveData::SetGem(SaveData::Gem() + static_cast<int>(share));
		break;
	case TokenKind::GoldenButton:
		SaveData::SetGoldenButton(SaveData::GoldenButton() + static_cast<int>(share));
		break;
	}
}

void PopUI::CreditNow() {
	const float owed = value;
	if (!(owed > 0.0f)) return;
	value = 0.0f; // before paying: a listener of the change event may end this flight too
	AddInFlight(Kind(), -owed);
	Credit(Kind(), owed);
}

void PopUI::Fly(Vec3 scatter, Vec3 target, float share, bool hasInterval, float interval) {
	SettleLastRun(); // also makes the shutdown hook, so a quit can pay this flight
	if (sequence.IsActive()) {
		CreditNow();
		sequence.Kill();
	}
	if (Ui::Text* label = Label()) label->SetText(FormatCustom(share, "0"));
	value = share;
	if (share > 0.0f) AddInFlight(Kind(), share);
	const uint32_t thisFlight = ++flight;
	const float delay = !hasInterval ? 0.0f : (interval > 0.0f ? interval : Random::Range(0.0f, 1.0f));

	Transform& tr = GetTransform();
	sequence = Tw::NewSequence();
	if (delay > 0.0f) sequence.AppendInterval(delay);
	sequence.Append(Tw::DOScale(tr, scale, GrowSeconds));
	sequence.Join(Tw::DOMove(tr, scatter, ScatterSeconds).SetEase(Tw::Ease::OutCirc));
	sequence.Append(Tw::DOMove(tr, target, ArriveSeconds).SetEase(Tw::Ease::InCirc));
	const Handle<PopUI> self(this);
	sequence.AppendCallback([self, thisFlight] {
		if (PopUI* token = self.Get()) token->Land(thisFlight);
	});
	sequence.OnKill([self, thisFlight] {
		if (PopUI* token = self.Get()) token->Killed(thisFlight);
	});
	if (LinksFlight()) sequence.SetLink(Object());
}

void PopUI::Land(uint32_t landedFlight) {
	if (landedFlight != flight) return;
	CreditNow();
	if (MoneyPopper* popper = MoneyPopper::TryInstance())
		if (HudCounter* counter = popper->CounterFor(Kind())) counter->RestartPulse();
	Haptics::Play(HapticPreset::LightImpact);
	Retire();
}

// Killed before landing (a kill-all ahead of a scene change): the share is paid rather than lost.
// After a landing the share is already 0 and this only tidies up.
void PopUI::Killed(uint32_t killedFlight) {
	if (killedFlight != flight || value <= 0.0f) return;
	CreditNow();
	Retire();
}

void PopUI::Retire() {
	GetTransform().SetLocalScale(Vec3::Zero()); // a reused token grows from nothing
	if (MoneyPopper* popper = MoneyPopper::TryInstance())
		popper->ReleaseToken(*this);
	else
		Destroy(Object());
}

void PopUI::OnDestroy() {
	// The sequence is not tied to the object (except the experience token's), so the landing may
	// still be queued; it finds this token gone and does nothing, and the share is paid here.
	TokenShutdown* shutdown = Runtime::Current().Find<TokenShutdown>();
	if (!shutdown || !shutdown->closed) CreditNow();
	sequence.Kill();
}
