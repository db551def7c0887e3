#pragma once
// A weak handle to a tween, sequence or delayed call. Copies refer to the same tween; once it is
// killed (or completed with auto-kill on) every call is a no-op and the queries read false or 0,
// so game code may keep a handle after the tween is gone. Setters return the handle for chaining.
//
// Setters take effect from the next advance; SetRelative and From only matter before the tween
// starts (they shape how its start values are read). A tween added to a sequence is played by the
// sequence: its own clock, pause and kill belong to the sequence then.

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/tween/TweenRecord.h"

namespace Engine {
class SceneObject;
}

namespace Engine::Tw {

template <class Self> class TweenControls {
public:
	Self& SetEase(Ease ease, float overshoot = DefaultOvershoot);
	Self& SetEase(const AnimationCurve& curve); // progress over time 0..1; 1 should map to 1
	Self& SetDelay(float seconds);              // >= 0
	Self& SetLoops(int loops, LoopType type = LoopType::Restart); // -1 loops forever (roots only)
	Self& SetUpdate(bool unscaled);       // true: unscaled time (still × the global scale)
	Self& SetAutoKill(bool value);        // false: stays alive when complete, for Restart
	Self& SetRelative(bool value = true); // the end is an offset from the start
	Self& From();                         // play from the end value back to the current one
	// What Kill(target) matches and what must stay alive for the tween to run.
	Self& SetTarget(AnyHandle target);
	// Dies with `object`, without OnComplete, the moment it is destroyed.
	Self& SetLink(SceneObject& object);

	Self& OnStart(Fn fn);        // when the delay ends (again after Restart)
	Self& OnUpdate(Fn fn);       // after each advance that moved it
	Self& OnStepComplete(Fn fn); // at the end of each loop
	Self& OnComplete(Fn fn);     // once all loops are done
	Self& OnKill(Fn fn);         // when killed, by Kill or by auto-kill after completion

	Self& Pause();
	Self& Play();     // resumes a paused tween; a completed one stays complete (use Restart)
	Self& Restart();  // back to the recorded start values, playing
	Self& Complete(); // to the end now: OnComplete runs (an endless tween ends its current loop)
	// Stops now: OnKill runs; with complete, first jumps to the end and runs OnComplete.
	void Kill(bool complete = false);

	bool IsActive() const;  // alive: not killed, its target alive
	bool IsPlaying() const; // active, not paused, not complete
	float Duration() const; // one loop × loops, delay excluded; infinity for endless loops
	float Elapsed() const;  // seconds played past the delay, all loops

	TweenId Id() const { return id; }
	bool operator==(const TweenControls& o) const { return id == o.id; }

protected:
	TweenControls() = default;
	explicit TweenControls(TweenId id) : id(id) {}
	TweenId id;

private:
	Self& self() { return static_cast<Self&>(*this); }
};

class Tween : public TweenControls<Tween> {
public:
	Tween() = default; // refers to nothing
	explicit Tween(TweenId id) : TweenControls(id) {}
};

} // namespace Engine::Tw
