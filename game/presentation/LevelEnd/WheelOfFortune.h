#pragma once
// A handle swinging over a half wheel of multiplier parts: to minAngle and back, to maxAngle and
// back, 0.5 s each leg, for ever. While it is over a part, OnPartChanged names that part on every
// update; Stop freezes it and returns the part under it. Angles are degrees about the screen axis,
// normalised into (−180, 180].

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"

struct WOFPart {
	float minAngle = 0.0f; // degrees, −180 … 180
	float maxAngle = 0.0f;
	float multiplier = 2.0f;

	bool Contains(float angle) const;
};

class WheelOfFortune : public Engine::Component {
public:
	static constexpr float LegSeconds = 0.5f;

	Engine::Handle<Engine::Transform> handle;
	float minAngle = -60.0f;
	float maxAngle = 60.0f;
	std::vector<WOFPart> parts;
	Engine::Event<const WOFPart&> OnPartChanged;

	std::optional<WOFPart> Stop();

	// Wraps into [0, 360), then takes 360 off above 180: −190 gives 170.
	static float NormalizeAngle(float degrees);

protected:
	void Start() override;

private:
	const WOFPart* PartAt(float angle) const;
	float HandleAngle() const;
	void OnSwing();

	Engine::Tw::Sequence handleSequence;
};
