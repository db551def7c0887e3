#pragma once
// The runtime's tweens: a slot array of records advanced in the frame's tween phase, in creation
// order. What a handle call, a shortcut or a sequence does ends up here.
//
// Rules the game relies on:
//   - A tween plays from creation and is first advanced by the next tween pass, by that pass's whole
//     delta; one made during the pass waits for the next frame. Nothing completes inside the call
//     that made it, even with zero duration.
//   - Start values are read when the delay ends (nested: when the sequence reaches the tween).
//   - Scaled tweens advance by DeltaTime × global scale, unscaled ones by UnscaledDeltaTime × global
//     scale.
//   - Killing is allowed from any callback; a killed tween gets no further callback. Records are
//     freed only between passes, so a callback never outlives the record it runs from.
//   - A linked tween dies, silently, the moment its link object is destroyed; a tween whose target or
//     driven transform died is killed silently at its next advance, before touching anything.

#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/tween/TweenRecord.h"

namespace Engine::Tw {

class TweenSystem : public RuntimeSystem {
public:
	static constexpr double TimeEpsilon = 1e-5; // seconds; absorbs float frame sums (50 × 0.02f < 1)

	TweenSystem();
	~TweenSystem() override;

	// The current runtime's system; null without a runtime.
	static TweenSystem* Current();

	void Tweens(float dt, float unscaledDt) override;
	void ObjectDestroyed(Object& object) override;
	void SceneUnloading(Scene& scene) override;

	// --- records -------------------------------------------------------------------------------
	TweenId Create(Detail::Kind kind, float duration);
	Detail::TweenRecord* Find(TweenId id); // live records only
	Detail::TweenRecord& At(uint32_t index) { return chunks[index / ChunkSize][index % ChunkSize]; }
	static TweenId IdOf(const Detail::TweenRecord& r) { return {r.index, r.generation}; }

	// --- control (roots; nested tweens are steered through their sequence) -----------------------
	void Kill(Detail::TweenRecord& r, bool complete);
	void Complete(Detail::TweenRecord& r);
	void Restart(Detail::TweenRecord& r);
	void SetLink(Detail::TweenRecord& r, SceneObject& object);
	int KillTarget(AnyHandle target, bool complete);
	int KillAll(bool complete);
	// True when the record's target and driven transform are alive; kills it silently otherwise.
	bool CheckTargets(Detail::TweenRecord& r);

	float GlobalTimeScale() const { return globalScale; }
	void SetGlobalTimeScale(float value); // >= 0; negative values are refused with a log line

	// --- sequences -------------------------------------------------------------------------------
	// Makes `child` a part of `sequence` starting at `at` seconds on its timeline; false (with a
	// warning) when the child is gone, already playing or nested, or the sequence has begun.
	bool Adopt(Detail::TweenRecord& sequence, TweenId child, double at);
	// The seconds a tween takes inside a sequence: delay plus every loop.
	static double NestedLength(const Detail::TweenRecord& r);
	bool HasBegun(const Detail::TweenRecord& r); // this record or an enclosing sequence has played

	int ActiveCount() const; // live roots (tests and tools)

private:
	static constexpr uint32_t ChunkSize = 1024;

	// Playback (TweenPlayback.cpp).
	bool Advance(Detail::TweenRecord& r, double newTotal);
	void AdvanceRoot(Detail::TweenRecord& r, double delta);
	void FinishRoot(Detail::TweenRecord& r);
	// Sets the target (or a sequence's children) to where the tween stands at progress u of `loop`.
	void ApplyProgress(Detail::TweenRecord& r, int loop, double u, Transform* tr);
	void RenderSequence(Detail::TweenRecord& r, int loop, double u);
	void MoveChildren(Detail::TweenRecord& sequence, double from, double to);
	void Seek(Detail::TweenRecord& r, double newTotal);
	void Rewind(Detail::TweenRecord& r);
	bool Resolve(Detail::TweenRecord& r, Transform*& tr);
	bool Fire(Detail::TweenRecord& r, Fn Detail::Callbacks::*which, uint32_t token, Transform*& tr);
	int CompletedLoopsAt(const Detail::TweenRecord& r, double t) const;
	static int EffectiveLoops(const Detail::TweenRecord& r);

	void Die(Detail::TweenRecord& r); // silent: no callback
	void FreePending();
	void CompactOrder();
	void SweepDeadTargets();

	std::vector<std::unique_ptr<Detail::TweenRecord[]>> chunks;
	uint32_t used = 0; // slots ever handed out
	std::vector<uint32_t> freeSlots;
	std::vector<uint32_t> pendingFree; // killed, freed between passes
	std::vector<uint32_t> roots;       // roots in creation order (dead and nested pruned lazily)
	std::vector<TweenId> linkedTweens;
	bool orderDirty = false;
	bool sweepTargets = false;
	float globalScale = 1.0f;
	Runtime* runtime = nullptr; // the owner
};

} // namespace Engine::Tw
