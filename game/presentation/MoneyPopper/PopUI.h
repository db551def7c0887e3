#pragma once
// A fly-to-HUD token: a pooled UI object that bursts out from where a reward appeared, flies to its
// counter's icon and pays its share into the wallet on landing. The four currency kinds derive from
// it and differ only in their label field, their value type and what they credit.
//
// Each flight's share is credited exactly once, whichever way the flight ends: on landing; when its
// sequence is killed before landing (the kill-all before a level change); when the token is
// destroyed mid-flight (a scene unload); or when the runtime shuts down with it in the air. The
// share is zeroed the moment it is paid, which is what keeps the other endings from paying again.
// What is in the air is also kept in the store per kind ("InFlight_" + the kind's number), changed
// in the same frame as the wallet, so a run killed mid-flight pays those shares at the next run's
// first token or popper start (SettleLastRun).

#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"

namespace Engine::Ui {
class Text;
}
class HudCounter;

enum class TokenKind { Money = 0, Experience = 1, Gem = 2, GoldenButton = 3 };

class PopUI : public Engine::Component {
public:
	static constexpr float GrowSeconds = 0.25f;
	static constexpr float ScatterSeconds = 0.5f;
	static constexpr float ArriveSeconds = 0.5f;

	// Inspector (after the kind's label field).
	Engine::Vec3 scale = Engine::Vec3::One(); // what the token grows to

	virtual TokenKind Kind() const = 0;
	float Value() const { return value; } // the share still to pay; 0 once paid
	bool InFlight() const { return sequence.IsActive(); }

	static constexpr std::string_view InFlightPrefix = "InFlight_";

	// Pays the share now if it is still owed (the ways a flight can end call this).
	void CreditNow();
	// Pays what a killed earlier run left in the air; only the first call of a run does anything,
	// and it comes before this run sends any token of its own.
	static void SettleLastRun();
	// The share a currency actually receives: money as given, the others truncated to a whole
	// number. Shares of 0 or less are never paid (tokens cannot take anything away).
	static void Credit(TokenKind kind, float share);

protected:
	// The flight: the label shows the share; after the delay (none without hasInterval, `interval`
	// when above 0, else a random 0..1 s so a group leaves one by one) the token grows to `scale`
	// over 0.25 s while moving to `scatter` over 0.5 s (out-circular), then moves to `target` over
	// 0.5 s (in-circular) and lands. A flight still running is ended (and paid) first.
	void Fly(Engine::Vec3 scatter, Engine::Vec3 target, float share, bool hasInterval, float interval);
	// The label, when the token has one.
	virtual Engine::Ui::Text* Label() const = 0;
	// Whether the sequence dies with this object (the experience token's does).
	virtual bool LinksFlight() const { return false; }
	void OnDestroy() override;

private:
	void Land(uint32_t landedFlight);
	void Killed(uint32_t killedFlight);
	void Retire(); // hidden at zero scale and back in the pool

	Engine::Tw::Sequence sequence; // the current flight
	float value = 0.0f;            // the current flight's share; 0 once paid
	uint32_t flight = 0;           // bumped per flight, so a late callback of an old one is ignored
};
