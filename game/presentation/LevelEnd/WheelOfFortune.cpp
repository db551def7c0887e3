/*
 * Swings the handle with a looping tween sequence and turns its angle into a wheel part. Both the
 * running event and the final result go through HandleAngle and PartAt, so they judge the angle
 * alike.
 */
#include "game/presentation/LevelEnd/WheelOfFortune.h"

#include <cmath>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

float WheelOfFortune::NormalizeAngle(float degrees) {
	// fmod keeps the sign, hence the correction below: -90 becomes 270 and then -90 again, while
	// 270 also gives -90.
	float wrapped = std::fmod(degrees, 360.0f);
	if (wrapped < 0) wrapped += 360.0f;
	return wrapped > 180.0f ? wrapped - 360.0f : wrapped;
}

bool WOFPart::Contains(float angle) const {
	float a = WheelOfFortune::NormalizeAngle(angle);
	return minAngle <= a && a <= maxAngle;
}

void WheelOfFortune::Start() {
	Engine::Transform* h = handle.Get();
	if (!h) return;
	auto leg = [h](float angle, Engine::Tw::Ease ease) {
		return Engine::Tw::DOLocalRotate(*h, {0, 0, angle}, LegSeconds).SetEase(ease);
	};
	handleSequence = Engine::Tw::NewSequence();
	// Easing out towards each end and in towards the middle makes the swing slow at its extremes,
	// like a pendulum.
	handleSequence.Append(leg(minAngle, Engine::Tw::Ease::OutCubic))
	    .Append(leg(0, Engine::Tw::Ease::InCubic))
	    .Append(leg(maxAngle, Engine::Tw::Ease::OutCubic))
	    .Append(leg(0, Engine::Tw::Ease::InCubic));
	handleSequence.SetLoops(-1).SetLink(Object()).OnUpdate([self = Engine::HandleOf(*this)] {
		if (auto* w = self.Get()) w->OnSwing();
	});
}

float WheelOfFortune::HandleAngle() const {
	const Engine::Transform* h = handle.Get();
	return h ? NormalizeAngle(h->LocalEulerAngles().z) : 0.0f;
}

const WOFPart* WheelOfFortune::PartAt(float angle) const {
	for (const WOFPart& p : parts)
		if (p.Contains(angle)) return &p;
	return nullptr;
}

void WheelOfFortune::OnSwing() {
	if (const WOFPart* p = PartAt(HandleAngle())) OnPartChanged.Invoke(*p);
}

std::optional<WOFPart> WheelOfFortune::Stop() {
	// Killed before the angle is read, so the handle rests on the part returned.
	handleSequence.Kill();
	if (const WOFPart* p = PartAt(HandleAngle())) return *p;
	return std::nullopt;
}
