#pragma once
// The tween library's entry points: value tweens, delayed calls, kills by target, and the global
// tween clock. Transform shortcuts are in TransformTweens.h, sequences in Sequence.h.
//
// To<T> is how every module animates its own values (a fade on a canvas group, a slider's value, a
// source's volume): pass the object as `target`, so the tween dies before calling the getter or
// setter on a destroyed object, and Kill(target) finds it.

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Handle.h"
#include "engine/tween/Accessor.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace Engine::Tw {

inline constexpr Ease DefaultEase() {
	return Ease::OutQuad;
}

namespace Detail {
// A value tween from the accessor's value (or `start`, when the accessor has no getter) to `end`.
Tween MakeValueTween(std::unique_ptr<Accessor> accessor, int channels, const Channels& start,
                     const Channels& end, float duration, AnyHandle target);
} // namespace Detail

// Tweens a float, Vec2, Vec3 or Color from get() (read when the tween starts) to `end`; T comes
// from `end`, so plain lambdas work: To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 0.5f).
template <class T>
Tween To(std::type_identity_t<std::function<T()>> get, std::type_identity_t<std::function<void(T)>> set,
         T end, float duration) {
	return Detail::MakeValueTween(std::make_unique<AccessorOf<T>>(std::move(get), std::move(set)),
	                              ValueTraits<T>::Count, {}, ValueTraits<T>::Pack(end), duration, {});
}
// The same with its target set: the tween dies with `target` and is found by Kill(target).
template <class T>
Tween To(AnyHandle target, std::type_identity_t<std::function<T()>> get,
         std::type_identity_t<std::function<void(T)>> set, T end, float duration) {
	return Detail::MakeValueTween(std::make_unique<AccessorOf<T>>(std::move(get), std::move(set)),
	                              ValueTraits<T>::Count, {}, ValueTraits<T>::Pack(end), duration, target);
}

// Calls `onValue` with a value going from `from` to `to`.
Tween Float(float from, float to, float duration, std::function<void(float)> onValue);

// Calls `fn` after `delay` seconds: unscaled time by default (still × the global tween scale).
// Never calls it within this call, even for a delay of 0.
Tween DelayedCall(float delay, Fn fn, bool ignoreTimeScale = true);

// Kills the root tweens whose target is exactly `target` (a shortcut's transform, or SetTarget's
// handle); returns how many.
int Kill(AnyHandle target, bool complete = false);
template <class T> int Kill(const T& object, bool complete = false) requires std::is_base_of_v<Object, T> {
	return Kill(AnyHandle(HandleOf(object)), complete);
}
// Kills every root tween, including those made by callbacks during the kill; returns how many.
int KillAll(bool complete = false);

float GlobalTimeScale();
void SetGlobalTimeScale(float value); // >= 0

} // namespace Engine::Tw
