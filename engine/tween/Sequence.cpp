/*
 * Builds a sequence's timeline by adding entries to its record in the TweenSystem. Each adding
 * call looks the record up again through Building and does nothing if there is no system, no such
 * sequence, or it has already begun. Tweens enter through Adopt, which may refuse them; the
 * length, lastStart and sorted flag are then kept in step with the entries.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/tween/TweenSystem.h"
#include "engine/util/Log.h"

namespace Engine::Tw {

using Detail::Kind;
using Detail::SequenceEntry;
using Detail::TweenRecord;

namespace {

// The sequence record, if it may still be built on.
TweenRecord* Building(TweenId id, TweenSystem*& sys) {
	// Written even when the result is null, since Prepend tests sys afterwards.
	sys = TweenSystem::Current();
	TweenRecord* r = sys ? sys->Find(id) : nullptr;
	if (!r || r->kind != Kind::Sequence) return nullptr;
	if (sys->HasBegun(*r)) {
		Log::Warning("Sequence: cannot add to a sequence that has already played");
		return nullptr;
	}
	return r;
}

// The length never shrinks here: on a 3 s timeline, a tween ending at 2 s leaves it at 3 s.
void Grow(TweenRecord& seq, double end) {
	auto& x = seq.GetExtra();
	x.length = std::max(x.length, end);
	seq.SetDuration(x.length);
}

// Moves everything already on the timeline `seconds` later.
void Shift(TweenRecord& seq, double seconds) {
	auto& x = seq.GetExtra();
	// All entries move by the same amount, so their order holds and sorted stays as it was.
	for (auto& e : x.entries)
		e.start += seconds;
	x.length += seconds;
	seq.SetDuration(x.length);
}

void Place(TweenSystem& sys, TweenRecord& seq, Tween tween, double at) {
	// A refused tween leaves lastStart and the length untouched.
	if (!sys.Adopt(seq, tween.Id(), at)) return;
	const TweenRecord* child = sys.Find(tween.Id());
	seq.GetExtra().lastStart = at;
	Grow(seq, at + TweenSystem::NestedLength(*child));
}

} // namespace

Sequence NewSequence() {
	TweenSystem* sys = TweenSystem::Current();
	if (!sys) return {};
	TweenId id = sys->Create(Kind::Sequence, 0.0f);
	sys->Find(id)->GetExtra();
	return Sequence(id);
}

Sequence& Sequence::Append(Tween tween) {
	TweenSystem* sys;
	if (TweenRecord* seq = Building(id, sys)) Place(*sys, *seq, tween, seq->GetExtra().length);
	return *this;
}

Sequence& Sequence::Join(Tween tween) {
	TweenSystem* sys;
	// Only placed tweens set lastStart, so a Join after AppendCallback still starts with the last
	// tween, not with the callback.
	if (TweenRecord* seq = Building(id, sys)) Place(*sys, *seq, tween, seq->GetExtra().lastStart);
	return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
	TweenSystem* sys;
	if (TweenRecord* seq = Building(id, sys)) Place(*sys, *seq, tween, std::max(0.0f, atSeconds));
	return *this;
}

Sequence& Sequence::Prepend(Tween tween) {
	TweenSystem* sys;
	TweenRecord* seq = Building(id, sys);
	TweenRecord* child = sys ? sys->Find(tween.Id()) : nullptr;
	if (!seq || !child) return *this;
	const double length = TweenSystem::NestedLength(*child);
	if (!sys->Adopt(*seq, tween.Id(), 0.0)) return *this;
	auto& x = seq->GetExtra();
	// Takes the last entry to be the tween just adopted at 0 and moves the others. Prepending 2 s
	// sends an entry at 1 s to 3 s.
	for (size_t i = 0; i + 1 < x.entries.size(); ++i)
		x.entries[i].start += length;
	x.length += length;
	x.lastStart = 0;
	// The earliest entry now sits at the back of the list.
	x.sorted = false;
	seq->SetDuration(x.length);
	return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
	TweenSystem* sys;
	if (TweenRecord* seq = Building(id, sys)) Grow(*seq, seq->GetExtra().length + std::max(0.0f, seconds));
	return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
	TweenSystem* sys;
	if (TweenRecord* seq = Building(id, sys)) Shift(*seq, std::max(0.0f, seconds));
	return *this;
}

Sequence& Sequence::AppendCallback(Fn fn) {
	TweenSystem* sys;
	if (TweenRecord* seq = Building(id, sys))
		return InsertCallback(static_cast<float>(seq->GetExtra().length), std::move(fn));
	return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, Fn fn) {
	TweenSystem* sys;
	TweenRecord* seq = Building(id, sys);
	if (!seq) return *this;
	auto& x = seq->GetExtra();
	SequenceEntry e;
	e.start = std::max(0.0f, atSeconds);
	e.callback = std::move(fn);
	// Comparing with the last entry is enough to notice a start that breaks the order; an equal
	// start does not.
	if (!x.entries.empty() && e.start < x.entries.back().start) x.sorted = false;
	x.entries.push_back(std::move(e));
	Grow(*seq, std::max(0.0f, atSeconds));
	return *this;
}

} // namespace Engine::Tw
