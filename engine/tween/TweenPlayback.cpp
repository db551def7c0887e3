// The playhead of a tween: delay, loops, completion, and a sequence driving its children.
//
// Design note. Every record keeps `total`, the seconds played including its delay. Roots add the
// pass's delta to it; a nested tween is moved to (sequence position − its start), clamped to its
// length, so the same Advance serves both. Each loop boundary crossed is rendered at its end and
// reported in order, which is what lets a long hitch run every OnStepComplete and lets appended
// tweens on one transform hand over cleanly (each finishes before the next reads its start).
// Callbacks may kill, restart or complete anything, including the record they run from: after each
// one we check that the record is still alive and that nobody moved its playhead (`token`), and
// re-resolve its targets, so nothing is touched after a kill or a target's death.

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/TweenValues.h"
#include "engine/util/Log.h"

namespace Engine::Tw {

using Detail::Callbacks;
using Detail::Kind;
using Detail::TweenRecord;

int TweenSystem::EffectiveLoops(const TweenRecord& r) {
	// An endless zero-length tween would loop forever within one pass: it plays once.
	if (r.loops < 0 && r.duration <= TimeEpsilon) return 1;
	return r.loops;
}

int TweenSystem::CompletedLoopsAt(const TweenRecord& r, double t) const {
	const int loops = EffectiveLoops(r);
	if (t + TimeEpsilon < 0) return 0;
	if (r.duration <= TimeEpsilon) return loops;
	// t >= 0 here, so truncation is floor (and stays clear of a libm call on the hot path).
	const double n = (t + TimeEpsilon) * r.invDuration;
	const int whole = n >= static_cast<double>(INT_MAX / 2) ? INT_MAX / 2 : static_cast<int>(n);
	return loops >= 0 ? std::min(whole, loops) : whole;
}

double TweenSystem::NestedLength(const TweenRecord& r) {
	const int loops = EffectiveLoops(r);
	return r.delay + r.duration * std::max(loops, 1);
}

bool TweenSystem::HasBegun(const TweenRecord& r) {
	for (const TweenRecord* p = &r;; p = &At(p->parent)) {
		if (p->started || p->total > 0) return true;
		if (p->parent == NoIndex) return false;
	}
}

bool TweenSystem::Resolve(TweenRecord& r, Transform*& tr) {
	// Straight to the runtime's registry: the same check as Handle::Get, minus two calls, on the
	// hottest path of the pass.
	tr = nullptr;
	if (!r.driven.IsNull()) {
		tr = static_cast<Transform*>(runtime->Resolve(r.driven.Slot(), r.driven.Generation()));
		if (!tr) {
			Die(r);
			return false;
		}
		if (r.target == r.driven) return true;
	}
	if (!r.target.IsNull() && !runtime->Resolve(r.target.Slot(), r.target.Generation())) {
		Die(r);
		return false;
	}
	return true;
}

bool TweenSystem::Fire(TweenRecord& r, Fn Callbacks::*which, uint32_t token, Transform*& tr) {
	if (!(r.callbacks.get()->*which)) return true;
	Detail::CallSlot(r.callbacks.get()->*which);
	return r.active && r.token == token && Resolve(r, tr);
}

bool TweenSystem::Advance(TweenRecord& r, double newTotal) {
	const uint32_t token = ++r.token;
	Transform* tr = nullptr;
	if (!Resolve(r, tr)) return false;
	r.total = newTotal;
	if (newTotal + TimeEpsilon < r.delay) return true;
	if (!r.started) {
		r.started = true;
		if (!r.startRead) {
			Detail::ReadStartValues(r, tr);
			r.startRead = true;
		}
		if (r.callbacks && !Fire(r, &Callbacks::onStart, token, tr)) return r.active;
	}
	const bool hasChildren = r.kind == Kind::Sequence;
	// Targets need checking again only if a callback of ours is still to run.
	auto stillOurs = [&] { return r.active && r.token == token && (!r.callbacks || Resolve(r, tr)); };
	const double t = std::max(0.0, newTotal - r.delay);
	const int loops = EffectiveLoops(r);
	// One comparison per pass in the common case: has the playhead reached the next loop's end?
	auto crossesBoundary = [&] {
		if (loops >= 0 && r.completedLoops >= loops) return false;
		return r.duration <= TimeEpsilon || t + TimeEpsilon >= (r.completedLoops + 1) * r.duration;
	};
	while (crossesBoundary()) {
		ApplyProgress(r, r.completedLoops, 1.0, tr);
		if (hasChildren && !stillOurs()) return r.active;
		++r.completedLoops;
		if (r.callbacks && !Fire(r, &Callbacks::onStepComplete, token, tr)) return r.active;
	}
	if (loops >= 0 && r.completedLoops >= loops) {
		r.complete = true;
		if (r.callbacks && !Fire(r, &Callbacks::onUpdate, token, tr)) return r.active;
		if (r.kind == Kind::DelayedCall && r.extra && r.extra->call) {
			Detail::CallSlot(r.extra->call);
			if (!stillOurs()) return r.active;
		}
		if (r.callbacks) Fire(r, &Callbacks::onComplete, token, tr);
		return r.active;
	}
	const double u = std::clamp((t - r.completedLoops * r.duration) * r.invDuration, 0.0, 1.0);
	ApplyProgress(r, r.completedLoops, u, tr);
	if (hasChildren && !stillOurs()) return r.active;
	if (r.callbacks) Fire(r, &Callbacks::onUpdate, token, tr);
	return r.active;
}

void TweenSystem::AdvanceRoot(TweenRecord& r, double delta) {
	if (Advance(r, r.total + delta) && r.complete) FinishRoot(r);
}

void TweenSystem::FinishRoot(TweenRecord& r) {
	if (!r.active) return;
	if (r.autoKill)
		Kill(r, false);
	else
		r.playing = false;
}

void TweenSystem::ApplyProgress(TweenRecord& r, int loop, double u, Transform* tr) {
	switch (r.kind) {
	case Kind::Sequence:
		RenderSequence(r, loop, u);
		break;
	case Kind::DelayedCall:
		break;
	default:
		Detail::ApplyValue(r, loop, Detail::EasedProgress(r, loop, u), tr);
		break;
	}
}

// --- sequences -----------------------------------------------------------------------------------

void TweenSystem::RenderSequence(TweenRecord& r, int loop, double u) {
	Detail::Extra& x = r.GetExtra();
	if (!x.sorted) {
		std::stable_sort(x.entries.begin(), x.entries.end(),
		                 [](const auto& a, const auto& b) { return a.start < b.start; });
		x.sorted = true;
	}
	const double pos =
	    std::clamp(static_cast<double>(Detail::EasedProgress(r, loop, u)), 0.0, 1.0) * r.duration;
	if (loop != x.renderedLoop) {
		// A Restart or Incremental loop begins from the children's start values; a Yoyo turns round.
		if (x.renderedLoop >= 0 && r.loopType != LoopType::Yoyo) {
			for (size_t i = x.entries.size(); i-- > 0;) {
				auto& e = x.entries[i];
				e.fired = false;
				if (TweenRecord* child = Find({e.index, e.generation})) Rewind(*child);
			}
			x.rendered = 0;
		}
		x.renderedLoop = loop;
	}
	const double from = x.rendered;
	x.rendered = pos; // before the children run: a callback may rewind us
	MoveChildren(r, from, pos);
}

void TweenSystem::MoveChildren(TweenRecord& seq, double from, double to) {
	const uint32_t token = seq.token;
	auto& entries = seq.extra->entries; // fixed once the sequence has begun
	auto ours = [&] { return seq.active && seq.token == token; };
	if (to + TimeEpsilon >= from) {
		for (auto& e : entries) {
			if (e.start > to + TimeEpsilon) break;
			if (e.index == NoIndex) {
				if (e.fired) continue;
				e.fired = true;
				if (e.callback) {
					Detail::CallSlot(e.callback);
					if (!ours()) return;
				}
				continue;
			}
			TweenRecord* child = Find({e.index, e.generation});
			if (!child || child->complete) continue;
			Advance(*child, std::clamp(to - e.start, 0.0, e.length));
			if (!ours()) return;
		}
		return;
	}
	// Backward (a Yoyo or an overshooting ease on the sequence): children are set silently.
	for (size_t i = entries.size(); i-- > 0;) {
		auto& e = entries[i];
		if (e.index == NoIndex) {
			if (to + TimeEpsilon < e.start) e.fired = false;
			continue;
		}
		if (e.start > from + TimeEpsilon) continue;
		if (TweenRecord* child = Find({e.index, e.generation}))
			Seek(*child, std::clamp(to - e.start, 0.0, e.length));
	}
}

void TweenSystem::Seek(TweenRecord& r, double newTotal) {
	++r.token;
	r.total = newTotal;
	r.complete = newTotal + TimeEpsilon >= NestedLength(r);
	if (!r.startRead) return;
	Transform* tr = nullptr;
	if (!Resolve(r, tr)) return;
	const double t = newTotal - r.delay;
	if (t + TimeEpsilon < 0) {
		r.started = false;
		r.completedLoops = 0;
		ApplyProgress(r, 0, 0.0, tr);
		return;
	}
	const int loops = EffectiveLoops(r);
	const int reached = CompletedLoopsAt(r, t);
	if (loops >= 0 && reached >= loops) {
		r.completedLoops = loops;
		ApplyProgress(r, loops - 1, 1.0, tr);
		return;
	}
	r.completedLoops = reached;
	ApplyProgress(r, reached, std::clamp((t - reached * r.duration) * r.invDuration, 0.0, 1.0), tr);
}

void TweenSystem::Rewind(TweenRecord& r) {
	++r.token;
	if (r.kind == Kind::Sequence && r.extra) {
		auto& x = *r.extra;
		for (size_t i = x.entries.size(); i-- > 0;) {
			auto& e = x.entries[i];
			e.fired = false;
			if (TweenRecord* child = Find({e.index, e.generation})) Rewind(*child);
		}
		x.rendered = 0;
		x.renderedLoop = -1;
	} else if (r.startRead) {
		Transform* tr = nullptr;
		if (Resolve(r, tr)) ApplyProgress(r, 0, 0.0, tr);
	}
	r.total = 0;
	r.completedLoops = 0;
	r.started = false;
	r.complete = false;
}

} // namespace Engine::Tw
