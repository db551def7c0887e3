/*
 * Turns calls on a tween or sequence handle into reads and writes of the record it names. The
 * record is looked up afresh for each call, and nothing happens, or a query reads false or 0, when
 * no live one is found. Setters other than SetLink just store fields for a later advance to read.
 * Playback controls go through a stricter lookup that refuses nested tweens, then change the root
 * record or pass it to the system.
 */
#include "engine/tween/Tween.h"

#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenSystem.h"
#include "engine/util/Log.h"

namespace Engine::Tw {

using Detail::TweenRecord;

namespace {

// The pointer stays good while callbacks run or other tweens are created, because records sit in
// chunks that do not move and are recycled in FreePending.
TweenRecord* Live(TweenId id) {
	TweenSystem* sys = TweenSystem::Current();
	return sys ? sys->Find(id) : nullptr;
}

// Playback controls belong to the outermost sequence once a tween is nested.
TweenRecord* LiveRoot(TweenId id, const char* what) {
	TweenRecord* r = Live(id);
	// A nested tween comes back as null, so callers treat it like a dead one and do nothing beyond
	// this warning.
	if (r && r->parent != NoIndex) {
		Log::Warning(std::string("Tween.") + what +
		             ": ignored on a tween inside a sequence; control the sequence");
		return nullptr;
	}
	return r;
}

} // namespace

template <class Self> Self& TweenControls<Self>::SetEase(Ease ease, float overshoot) {
	if (TweenRecord* r = Live(id)) {
		r->ease = ease;
		r->overshoot = overshoot;
		r->hasCurve = false;
		if (r->extra) r->extra->curve.reset();
	}
	return self();
}

template <class Self> Self& TweenControls<Self>::SetEase(const AnimationCurve& curve) {
	if (TweenRecord* r = Live(id)) {
		r->GetExtra().curve = curve;
		r->hasCurve = true;
	}
	return self();
}

template <class Self> Self& TweenControls<Self>::SetDelay(float seconds) {
	// A negative delay becomes 0. A sequence measures the delay in Adopt, so a change made after
	// adding leaves the entry's length as it was.
	if (TweenRecord* r = Live(id)) r->delay = std::max(0.0f, seconds);
	return self();
}

template <class Self> Self& TweenControls<Self>::SetLoops(int loops, LoopType type) {
	if (TweenRecord* r = Live(id)) {
		// Any negative count becomes -1 and 0 becomes 1, so -5 is endless and 0 plays once.
		r->loops = loops < 0 ? -1 : std::max(1, loops);
		r->loopType = type;
	}
	return self();
}

template <class Self> Self& TweenControls<Self>::SetUpdate(bool unscaled) {
	if (TweenRecord* r = Live(id)) r->unscaled = unscaled;
	return self();
}

template <class Self> Self& TweenControls<Self>::SetAutoKill(bool value) {
	if (TweenRecord* r = Live(id)) r->autoKill = value;
	return self();
}

template <class Self> Self& TweenControls<Self>::SetRelative(bool value) {
	if (TweenRecord* r = Live(id)) r->relative = value;
	return self();
}

template <class Self> Self& TweenControls<Self>::From() {
	if (TweenRecord* r = Live(id)) r->from = true;
	return self();
}

template <class Self> Self& TweenControls<Self>::SetTarget(AnyHandle target) {
	if (TweenRecord* r = Live(id)) r->target = target;
	return self();
}

template <class Self> Self& TweenControls<Self>::SetLink(SceneObject& object) {
	if (TweenRecord* r = Live(id)) TweenSystem::Current()->SetLink(*r, object);
	return self();
}

// Each slot holds one function: registering again replaces the earlier one, and the callback block
// is allocated at the first registration.
#define WAYSIDE_TWEEN_CALLBACK(Method, field)                                                                \
	template <class Self> Self& TweenControls<Self>::Method(Fn fn) {                                         \
		if (TweenRecord* r = Live(id)) r->GetCallbacks().field = std::move(fn);                              \
		return self();                                                                                       \
	}
WAYSIDE_TWEEN_CALLBACK(OnStart, onStart)
WAYSIDE_TWEEN_CALLBACK(OnUpdate, onUpdate)
WAYSIDE_TWEEN_CALLBACK(OnStepComplete, onStepComplete)
WAYSIDE_TWEEN_CALLBACK(OnComplete, onComplete)
WAYSIDE_TWEEN_CALLBACK(OnKill, onKill)
#undef WAYSIDE_TWEEN_CALLBACK

template <class Self> Self& TweenControls<Self>::Pause() {
	if (TweenRecord* r = LiveRoot(id, "Pause")) r->playing = false;
	return self();
}

template <class Self> Self& TweenControls<Self>::Play() {
	if (TweenRecord* r = LiveRoot(id, "Play"))
		if (!r->complete) r->playing = true;
	return self();
}

template <class Self> Self& TweenControls<Self>::Restart() {
	if (TweenRecord* r = LiveRoot(id, "Restart")) TweenSystem::Current()->Restart(*r);
	return self();
}

template <class Self> Self& TweenControls<Self>::Complete() {
	if (TweenRecord* r = LiveRoot(id, "Complete")) TweenSystem::Current()->Complete(*r);
	return self();
}

template <class Self> void TweenControls<Self>::Kill(bool complete) {
	if (TweenRecord* r = LiveRoot(id, "Kill")) TweenSystem::Current()->Kill(*r, complete);
}

template <class Self> bool TweenControls<Self>::IsActive() const {
	TweenRecord* r = Live(id);
	// Not a pure query: CheckTargets kills the record when its target is gone, and no OnKill runs
	// then.
	return r && TweenSystem::Current()->CheckTargets(*r);
}

template <class Self> bool TweenControls<Self>::IsPlaying() const {
	TweenRecord* r = Live(id);
	return r && r->playing && !r->complete && TweenSystem::Current()->CheckTargets(*r);
}

template <class Self> float TweenControls<Self>::Duration() const {
	TweenRecord* r = Live(id);
	if (!r) return 0.0f;
	if (r->loops < 0) return std::numeric_limits<float>::infinity();
	return static_cast<float>(r->duration * r->loops);
}

template <class Self> float TweenControls<Self>::Elapsed() const {
	TweenRecord* r = Live(id);
	// total counts the delay too: with a delay of 1 s, a total of 0.4 reads 0 and a total of 2.5
	// reads 1.5.
	return r ? static_cast<float>(std::max(0.0, r->total - r->delay)) : 0.0f;
}

// The member bodies live in this .cpp, so other files link against these two instantiations;
// another Self type needs its own line.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

} // namespace Engine::Tw
