/*
 * Checks what happens to tweens when the objects they move, target or are linked to go away, and
 * when their own handles do. The tests destroy objects or load another scene while tweens run,
 * then keep running frames to see that nothing fires late. Handles to objects are used where an
 * object may already be dead. The last test covers a handle that outlives its tween.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;
using namespace Engine::Tw;

class TweenLifetimeTest : public testing::Test {
protected:
	TestRuntime rt;
	std::vector<std::string> journal;

	Fn Note(std::string what) {
		return [this, what] { journal.push_back(what); };
	}
};

TEST_F(TweenLifetimeTest, LinkedTweenDiesWithItsObjectWithoutCompleting) {
	auto& mover = rt.Create("Mover");
	auto& other = rt.Create("Other");
	// The link and the target are different objects here: the tween moves one and dies with the
	// other.
	Tween t = DOMove(other.GetTransform(), {1, 0, 0}, 0.5f).SetLink(mover).OnComplete(Note("complete"));
	rt.RunFrames(5);
	Destroy(mover);
	EXPECT_FALSE(t.IsActive()); // at once, not at the end of the frame
	const Vec3 where = other.GetTransform().Position();
	rt.RunSeconds(1.0f);
	EXPECT_TRUE(journal.empty());
	// Neither finished nor put back: the moved object stays where the last update left it.
	EXPECT_EQ(other.GetTransform().Position(), where);
}

TEST_F(TweenLifetimeTest, NoCallbackReachesADeadTarget) {
	auto& holder = rt.Create("Holder");
	const Handle<SceneObject> h = holder.GetHandle();
	int touchedDead = 0;
	// Counts calls that arrive once the holder is dead. A kill callback must therefore run before
	// the handle goes dead or not at all.
	auto touch = [&] {
		if (!h.IsAlive()) ++touchedDead;
	};
	To([&] { return 0.0f; }, [&](float) { touch(); }, 1.0f, 1.0f)
	    .SetTarget(h)
	    .OnUpdate(touch)
	    .OnComplete(touch)
	    .OnKill(touch);
	Tween move = DOMove(holder.GetTransform(), {3, 0, 0}, 1.0f).OnUpdate(touch).OnComplete(touch);
	rt.RunFrames(3);
	Destroy(holder);
	// Longer than either tween, so a late update or completion would be counted.
	rt.RunSeconds(2.0f);
	EXPECT_EQ(touchedDead, 0);
	EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenLifetimeTest, DestroyingTheMovedObjectMidJumpEndsTheSequenceSilently) {
	auto& note = rt.Create("Note");
	const Handle<SceneObject> h = note.GetHandle();
	Sequence jump = DOJump(note.GetTransform(), {4, 0, 0}, 2.0f, 1, 0.5f);
	jump.SetLink(note).OnComplete(Note("landed"));
	// The handle is captured by copy and checked first, so the object is destroyed only once. The
	// sequence is half way through its 0.5 s and in the middle of its own update.
	jump.OnUpdate([&, h] {
		if (jump.Elapsed() >= 0.25f && h.IsAlive()) Destroy(*h);
	});
	rt.RunSeconds(1.0f);
	EXPECT_TRUE(journal.empty());
	EXPECT_FALSE(jump.IsActive());
}

TEST_F(TweenLifetimeTest, SceneLoadKillsTweensOfItsObjectsOnly) {
	SceneObject* inScene = nullptr;
	rt.Build([&](SceneBuildContext& ctx) { inScene = &ctx.CreateObject("Crate"); });
	Tween move = DOMove(inScene->GetTransform(), {1, 0, 0}, 5.0f);
	Tween paused = DOScale(inScene->GetTransform(), 2.0f, 5.0f).Pause();
	int ticks = 0;
	// Has no scene object behind it, so the scene load must leave it running. Each loop lasts 0.1
	// s.
	Tween free = Float(0, 1, 0.1f, [](float) {}).SetLoops(-1).OnStepComplete([&] { ++ticks; });
	rt.RunFrames(2);
	// Loads a second scene in place of the first; inScene must not be used after this.
	rt.Build([](SceneBuildContext& ctx) { ctx.CreateObject("Fresh"); }, "Next");
	rt.RunFrames(1);
	EXPECT_EQ(rt.Get().Get<TweenSystem>().ActiveCount(), 1); // the paused one too, without being asked
	EXPECT_FALSE(move.IsActive());
	EXPECT_FALSE(paused.IsActive());
	EXPECT_TRUE(free.IsActive());
	// With the frames before it this comes to a little over 0.5 s, enough for five loops.
	rt.RunSeconds(0.5f);
	EXPECT_GE(ticks, 5);
}

TEST_F(TweenLifetimeTest, HidingOrDisablingTheTargetNeitherPausesNorKills) {
	auto& crate = rt.Create("Crate");
	DOMove(crate.GetTransform(), {1, 0, 0}, 0.2f).OnComplete(Note("complete"));
	// Hidden right after the tween is made, so the whole move plays on an inactive object.
	crate.SetActive(false);
	rt.RunSeconds(0.5f);
	EXPECT_EQ(journal, (std::vector<std::string>{"complete"}));
	EXPECT_EQ(crate.GetTransform().Position(), Vec3(1, 0, 0));
}

TEST_F(TweenLifetimeTest, TweensSurviveTheirHandlesAndHandlesSurviveTheirTweens) {
	{
		DelayedCall(0.1f, Note("fired")); // handle dropped at once
	}
	Tween gone = Float(0, 1, 0.05f, [](float) {});
	// Four times the length of the short tween, which is therefore finished while its handle is
	// still held.
	rt.RunSeconds(0.2f);
	EXPECT_EQ(journal, (std::vector<std::string>{"fired"}));
	// A handle to a finished tween is inert, even after its slot is reused.
	Tween reuse = Float(0, 1, 1.0f, [](float) {});
	// These calls go through the old handle and must do nothing. If they reached a tween in the
	// reused slot, the new one would be killed or paused.
	gone.Kill();
	gone.SetDelay(5).Pause();
	EXPECT_FALSE(gone.IsActive());
	EXPECT_TRUE(reuse.IsPlaying());
}

} // namespace
