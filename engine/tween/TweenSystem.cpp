/*
 * Owns the tween records, moves the roots once per frame and decides when a slot is reused. A new
 * record starts as a root; adding it to a sequence gives it a parent, and from then on the pass
 * skips it and the sequence moves it. Death has two steps: Die marks the record inactive and
 * queues its slot, and FreePending recycles the queue before and after the pass. In between, code
 * further up the stack can still use its reference, which matters because callbacks may kill the
 * record they run from.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/util/Log.h"

namespace Engine::Tw {

using Detail::Kind;
using Detail::TweenRecord;

TweenSystem::TweenSystem() {
	// First in the tween phase, so anything another system makes during the phase waits a frame,
	// like tweens made by our own callbacks.
	order = -1000;
	runtime = Runtime::TryCurrent(); // made by Runtime::Get of the runtime in use
}

TweenSystem::~TweenSystem() = default;

// Null without a current runtime. The stored pointer is refreshed at each call because Resolve
// looks targets up through it.
TweenSystem* TweenSystem::Current() {
	Runtime* rt = Runtime::TryCurrent();
	if (!rt) return nullptr;
	TweenSystem& sys = rt->Get<TweenSystem>();
	sys.runtime = rt;
	return &sys;
}

// --- records -------------------------------------------------------------------------------------

TweenId TweenSystem::Create(Kind kind, float duration) {
	uint32_t index;
	if (!freeSlots.empty()) {
		index = freeSlots.back();
		freeSlots.pop_back();
	} else {
		index = used++;
		// Only the vector of chunk pointers grows, so references to existing records survive a
		// Create made inside a callback.
		if (index % ChunkSize == 0) chunks.push_back(std::make_unique<TweenRecord[]>(ChunkSize));
	}
	TweenRecord& r = At(index);
	r.index = index;
	r.active = true;
	r.kind = kind;
	r.SetDuration(std::max(0.0f, duration));
	if (kind == Kind::Sequence) r.ease = Ease::Linear;
	roots.push_back(index);
	return IdOf(r);
}

TweenRecord* TweenSystem::Find(TweenId id) {
	// The bound also turns away a default id, whose index is NoIndex; the generation below turns
	// away handles to a slot's earlier tween.
	if (id.index >= used) return nullptr;
	TweenRecord& r = At(id.index);
	return (r.active && r.generation == id.generation) ? &r : nullptr;
}

int TweenSystem::ActiveCount() const {
	int n = 0;
	for (uint32_t i : roots) {
		const TweenRecord& r = chunks[i / ChunkSize][i % ChunkSize];
		if (r.active && r.parent == NoIndex) ++n;
	}
	return n;
}

// --- the pass ------------------------------------------------------------------------------------

void TweenSystem::Tweens(float dt, float unscaledDt) {
	FreePending();
	if (sweepTargets) SweepDeadTargets();
	const double scaled = static_cast<double>(dt) * globalScale;
	const double unscaled = static_cast<double>(unscaledDt) * globalScale;
	// Tweens made from here on, by callbacks, land past `n` and wait for the next frame.
	const size_t n = roots.size();
	for (size_t i = 0; i < n; ++i) {
		TweenRecord& r = At(roots[i]);
		// Dead and adopted records stay in the list until CompactOrder, so they are skipped here.
		if (!r.active || !r.playing || r.complete || r.parent != NoIndex) continue;
		AdvanceRoot(r, r.unscaled ? unscaled : scaled);
	}
	FreePending();
}

void TweenSystem::SetGlobalTimeScale(float value) {
	CHECK_OR_RETURN(value >= 0, "Tween global time scale must be >= 0");
	globalScale = value;
}

// --- kill and control ----------------------------------------------------------------------------

void TweenSystem::Die(TweenRecord& r) {
	// Without this guard a second Die would queue the slot twice, and Create would hand it to two
	// tweens.
	if (!r.active) return;
	r.active = false;
	r.playing = false;
	++r.token;
	orderDirty = true;
	pendingFree.push_back(r.index);
	if (r.kind == Kind::Sequence && r.extra)
		for (const auto& e : r.extra->entries)
			if (e.index != NoIndex)
				if (TweenRecord* child = Find({e.index, e.generation})) Die(*child);
}

void TweenSystem::Kill(TweenRecord& r, bool complete) {
	if (!r.active) return;
	if (complete && !r.complete) {
		Complete(r);
		if (!r.active) return;
	}
	// Dying first means an onKill that kills this tween again finds it inactive; the callbacks
	// stay readable until the slot is recycled.
	Die(r);
	if (r.callbacks && r.callbacks->onKill) Detail::CallSlot(r.callbacks->onKill);
}

void TweenSystem::Complete(TweenRecord& r) {
	if (!r.active || r.complete) return;
	if (!CheckTargets(r)) return;
	// An endless tween ends with the loop it is in.
	if (r.loops < 0) r.loops = r.completedLoops + 1;
	// A delay of 1 s and three loops of 2 s give 7; the max below keeps a playhead already beyond
	// that from moving back.
	const double full = NestedLength(r);
	if (Advance(r, std::max(full, r.total)) && r.complete && r.parent == NoIndex) FinishRoot(r);
}

void TweenSystem::Restart(TweenRecord& r) {
	if (!r.active || !CheckTargets(r)) return;
	// Rewind sets total to 0 but keeps the recorded start values, so the delay runs again and the
	// start is not read anew.
	Rewind(r);
	r.playing = true;
}

void TweenSystem::SetLink(TweenRecord& r, SceneObject& object) {
	if (!object.IsAlive()) {
		Die(r);
		return;
	}
	r.link = object.GetHandle();
	if (!r.linked) {
		r.linked = true;
		linkedTweens.push_back(IdOf(r));
	}
}

int TweenSystem::KillTarget(AnyHandle target, bool complete) {
	// A null target would otherwise match tweens that have no target.
	if (target.IsNull()) return 0;
	int killed = 0;
	// Index loop: tweens made by callbacks of the killed ones are appended and seen too.
	for (size_t i = 0; i < roots.size(); ++i) {
		TweenRecord& r = At(roots[i]);
		if (!r.active || r.parent != NoIndex || !(r.target == target)) continue;
		Kill(r, complete);
		++killed;
	}
	return killed;
}

int TweenSystem::KillAll(bool complete) {
	int killed = 0;
	for (size_t i = 0; i < roots.size(); ++i) {
		TweenRecord& r = At(roots[i]);
		if (!r.active || r.parent != NoIndex) continue;
		Kill(r, complete);
		++killed;
	}
	return killed;
}

bool TweenSystem::CheckTargets(TweenRecord& r) {
	Transform* tr = nullptr;
	return Resolve(r, tr);
}

// --- sequences -----------------------------------------------------------------------------------

bool TweenSystem::Adopt(TweenRecord& seq, TweenId childId, double at) {
	TweenRecord* child = Find(childId);
	if (!child) {
		Log::Warning("Sequence: the tween to add is no longer active");
		return false;
	}
	if (child->parent != NoIndex) {
		Log::Warning("Sequence: the tween to add is already in a sequence");
		return false;
	}
	// Walks from seq up to its root. If A holds B, adding A to B visits B, then A, finds the child
	// there and refuses.
	for (const TweenRecord* p = &seq;; p = &At(p->parent)) {
		if (p == child) {
			Log::Warning("Sequence: a sequence cannot contain itself");
			return false;
		}
		if (p->parent == NoIndex) break;
	}
	if (HasBegun(*child)) {
		Log::Warning("Sequence: the tween to add has already played");
		return false;
	}
	if (child->loops < 0) {
		Log::Warning("Sequence: an endless tween inside a sequence plays its loop once");
		child->loops = 1;
	}
	child->parent = seq.index;
	orderDirty = true;
	auto& x = seq.GetExtra();
	Detail::SequenceEntry e;
	e.index = child->index;
	e.generation = child->generation;
	e.start = at;
	// Measured once, here: a 0.5 s delay and two loops of 1 s give 2.5.
	e.length = NestedLength(*child);
	// Starts of 0, 2, 1 clear the flag at the third entry, and RenderSequence then sorts before it
	// moves the children.
	if (!x.entries.empty() && at < x.entries.back().start) x.sorted = false;
	x.entries.push_back(std::move(e));
	return true;
}

// --- lifetime ------------------------------------------------------------------------------------

void TweenSystem::ObjectDestroyed(Object& object) {
	if (linkedTweens.empty()) return;
	for (TweenId id : linkedTweens) {
		TweenRecord* r = Find(id);
		// Both slot and generation must match, or a link to an earlier object in a reused slot
		// would count. Die is called directly, so onKill does not run.
		if (r && r->link.Slot() == object.SlotIndex() && r->link.Generation() == object.SlotGeneration())
			Die(*r);
	}
}

void TweenSystem::SceneUnloading(Scene&) {
	// Targets of the old scene die right after this; tweens on them go at the next pass even when
	// paused, so nothing lingers holding a dead target.
	sweepTargets = true;
}

void TweenSystem::SweepDeadTargets() {
	sweepTargets = false;
	// CheckTargets runs no callbacks, so the list cannot grow under this loop.
	for (uint32_t i : roots) {
		TweenRecord& r = At(i);
		if (r.active && r.parent == NoIndex) CheckTargets(r);
	}
}

void TweenSystem::CompactOrder() {
	orderDirty = false;
	roots.erase(std::remove_if(roots.begin(), roots.end(),
	                           [&](uint32_t i) {
		                           const TweenRecord& r = At(i);
		                           return !r.active || r.parent != NoIndex;
	                           }),
	            roots.end());
	// Dead ids fail Find even before their slots are recycled; adopted tweens stay listed, since
	// their link still applies.
	linkedTweens.erase(std::remove_if(linkedTweens.begin(), linkedTweens.end(),
	                                  [&](TweenId id) { return Find(id) == nullptr; }),
	                   linkedTweens.end());
}

void TweenSystem::FreePending() {
	// The root list must lose its dead entries before their slots can be handed out again.
	if (orderDirty) CompactOrder();
	for (uint32_t index : pendingFree) {
		TweenRecord& r = At(index);
		const uint32_t generation = r.generation;
		r = TweenRecord();
		// The new generation makes old handles stale. 4294967295 wraps to 0, which is never live,
		// so it becomes 1.
		r.generation = generation + 1 == 0 ? 1 : generation + 1;
		freeSlots.push_back(index);
	}
	pendingFree.clear();
}

} // namespace Engine::Tw
