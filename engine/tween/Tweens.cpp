/*
 * Creates value tweens and delayed calls as records in the current TweenSystem, and forwards kills
 * and the time scale to it. Without a system, creators return an empty Tween, kills return 0 and
 * the scale reads 1.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/TweenSystem.h"

namespace Engine::Tw {

using Detail::Kind;

Tween Detail::MakeValueTween(std::unique_ptr<Accessor> accessor, int channels, const Channels& start,
                             const Channels& end, float duration, AnyHandle target) {
	TweenSystem* sys = TweenSystem::Current();
	if (!sys) return {};
	const TweenId id = sys->Create(Kind::Custom, duration);
	TweenRecord& r = *sys->Find(id);
	// Must be asked before the accessor is moved into the record below.
	r.fixedStart = !accessor->CanGet();
	r.channels = static_cast<uint8_t>(channels);
	r.start = start;
	r.endArg = end;
	r.target = target;
	r.GetExtra().accessor = std::move(accessor);
	return Tween(id);
}

Tween Float(float from, float to, float duration, std::function<void(float)> onValue) {
	// The null getter makes the tween start at `from` instead of reading a value.
	return Detail::MakeValueTween(std::make_unique<AccessorOf<float>>(nullptr, std::move(onValue)), 1,
	                              ValueTraits<float>::Pack(from), ValueTraits<float>::Pack(to), duration, {});
}

Tween DelayedCall(float delay, Fn fn, bool ignoreTimeScale) {
	TweenSystem* sys = TweenSystem::Current();
	if (!sys) return {};
	// The wait lies wholly in the delay, so the tween itself has no duration; a negative delay
	// counts as 0.
	const TweenId id = sys->Create(Kind::DelayedCall, 0.0f);
	Detail::TweenRecord& r = *sys->Find(id);
	r.delay = std::max(0.0f, delay);
	r.unscaled = ignoreTimeScale;
	r.GetExtra().call = std::move(fn);
	return Tween(id);
}

int Kill(AnyHandle target, bool complete) {
	TweenSystem* sys = TweenSystem::Current();
	return sys ? sys->KillTarget(target, complete) : 0;
}

int KillAll(bool complete) {
	TweenSystem* sys = TweenSystem::Current();
	return sys ? sys->KillAll(complete) : 0;
}

float GlobalTimeScale() {
	TweenSystem* sys = TweenSystem::Current();
	return sys ? sys->GlobalTimeScale() : 1.0f;
}

void SetGlobalTimeScale(float value) {
	if (TweenSystem* sys = TweenSystem::Current()) sys->SetGlobalTimeScale(value);
}

} // namespace Engine::Tw
