#pragma once
// The state of one tween, sequence or delayed call in the tween system's slot array. Handles
// (Tween, Sequence) refer to a record by index and generation; the hot fields sit inline and the
// rarely used parts (callbacks, curves, sequence timelines, shake paths) are allocated on demand,
// so advancing thousands of plain moves walks compact memory.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Accessor.h"
#include "engine/tween/Ease.h"
#include "engine/util/Curve.h"

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Engine::Tw {

enum class LoopType : uint8_t { Restart = 0, Yoyo = 1, Incremental = 2 };
enum class RotateMode : uint8_t { Fast = 0, FastBeyond360 = 1 };
enum class AxisConstraint : uint8_t { None = 0, Y = 1 };

using Fn = std::function<void()>;

inline constexpr uint32_t NoIndex = std::numeric_limits<uint32_t>::max();

// Which record a handle means; generation 0 is never live.
struct TweenId {
	uint32_t index = NoIndex;
	uint32_t generation = 0;
	bool operator==(const TweenId&) const = default;
};

namespace Detail {

enum class Kind : uint8_t {
	DelayedCall,
	Sequence,
	Custom, // To<T>, Float
	Position,
	LocalPosition,
	Scale, // Vec3 under an axis mask
	Rotation,
	LocalRotation, // quaternion slerp (Fast, quaternion, look-at)
	EulerRotation,
	LocalEulerRotation, // Euler lerp (FastBeyond360)
	LookAt,
	Jump,
	LocalJump,
	PunchPosition,
	PunchScale,
	ShakePosition,
	ShakeScale,
	ShakeRotation,
};

// Runs a stored callback without copying it (no allocation per call), safe against the callback
// replacing or clearing its own slot: it is moved out for the call and back only if still empty.
inline void CallSlot(Fn& slot) {
	Fn fn = std::move(slot);
	slot = nullptr;
	fn();
	if (!slot) slot = std::move(fn);
}

struct Callbacks {
	Fn onStart, onUpdate, onStepComplete, onComplete, onKill;
};

// One place on a sequence's timeline: a nested tween or a callback (index NoIndex).
struct SequenceEntry {
	uint32_t index = NoIndex;
	uint32_t generation = 0;
	double start = 0;  // seconds from the sequence's start
	double length = 0; // the nested tween's delay plus all its loops
	Fn callback;
	bool fired = false;
};

struct Extra {
	std::unique_ptr<Accessor> accessor; // Custom
	Fn call;                            // DelayedCall
	std::optional<AnimationCurve> curve;
	std::vector<Vec3> path; // shake offsets, first and last zero
	// Sequences.
	std::vector<SequenceEntry> entries;
	double length = 0;    // end of the timeline so far
	double lastStart = 0; // where the last added tween starts (Join)
	double rendered = 0;  // timeline position the children were last moved to
	int renderedLoop = -1;
	bool sorted = true;
};

// Laid out so what a plain move reads every pass sits in the first two cache lines.
struct alignas(64) TweenRecord {
	// --- hot ------------------------------------------------------------------------------------
	uint32_t generation = 1;
	uint32_t index = NoIndex;  // own slot
	uint32_t token = 0;        // bumped by every move of the playhead, so a re-entered call is noticed
	uint32_t parent = NoIndex; // owning sequence; NoIndex for a root
	Kind kind = Kind::Custom;
	Ease ease = Ease::OutQuad;
	LoopType loopType = LoopType::Restart;
	uint8_t axisMask = 7; // Vec3 kinds: which of x, y, z are driven
	bool active = false;  // false once killed (the slot is freed at the next pass)
	bool playing = true;
	bool complete = false;
	bool started = false; // delay over, OnStart run
	bool unscaled = false;
	bool hasCurve = false; // extra->curve replaces the ease
	int loops = 1;         // -1 infinite
	int completedLoops = 0;
	float delay = 0;        // seconds
	double duration = 0;    // seconds of one loop; set through SetDuration
	double invDuration = 0; // 1 / duration (0 for none): spares a division per pass
	double total = 0;       // seconds played, delay included
	AnyHandle target;
	Handle<Transform> driven; // the transform a shortcut writes
	Channels start{};
	Channels end{};
	std::unique_ptr<Callbacks> callbacks;
	std::unique_ptr<Extra> extra;
	// --- cold -----------------------------------------------------------------------------------
	float overshoot = DefaultOvershoot;
	Handle<SceneObject> link;
	Channels endArg{};    // the end (or punch, or look-at point) as given
	float aux[4] = {};    // jump power; punch elasticity; shake strength and randomness; look-at up
	int count = 0;        // jumps, vibrato
	uint8_t channels = 4; // Custom: how many channels are meaningful
	bool autoKill = true;
	bool relative = false;
	bool from = false;
	bool startRead = false;  // start values recorded
	bool fixedStart = false; // Float(from, to): the start is given, not read
	bool fadeOut = true;
	bool linked = false;

	void SetDuration(double seconds) {
		duration = seconds;
		invDuration = seconds > 0 ? 1.0 / seconds : 0.0;
	}
	Extra& GetExtra() {
		if (!extra) extra = std::make_unique<Extra>();
		return *extra;
	}
	Callbacks& GetCallbacks() {
		if (!callbacks) callbacks = std::make_unique<Callbacks>();
		return *callbacks;
	}
};

} // namespace Detail
} // namespace Engine::Tw
