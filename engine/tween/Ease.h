#pragma once
// Easing curves as pure functions of normalised time: 0 maps to 0 and 1 maps to 1 for every ease,
// exactly, so a tween that reaches its end sits exactly on its end value. Back overshoots by
// `overshoot` (1.70158 gives the classic 10 %); Elastic and Bounce use their usual fixed shapes.

#include <cstdint>

namespace Engine::Tw {

enum class Ease : uint8_t {
	Linear = 0,
	InSine,
	OutSine,
	InOutSine,
	InQuad,
	OutQuad,
	InOutQuad,
	InCubic,
	OutCubic,
	InOutCubic,
	InQuart,
	OutQuart,
	InOutQuart,
	InQuint,
	OutQuint,
	InOutQuint,
	InExpo,
	OutExpo,
	InOutExpo,
	InCirc,
	OutCirc,
	InOutCirc,
	InBack,
	OutBack,
	InOutBack,
	InElastic,
	OutElastic,
	InOutElastic,
	InBounce,
	OutBounce,
	InOutBounce,
};

inline constexpr float DefaultOvershoot = 1.70158f;

// t in [0, 1] (values outside are clamped); the result may leave [0, 1] for Back and Elastic.
float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot);

} // namespace Engine::Tw
