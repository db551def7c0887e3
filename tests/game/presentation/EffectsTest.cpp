/*
 * Checks short-lived visual effects by spawning them, stepping the runtime through chosen times
 * and reading position, scale, opacity, active state and pool counts. Much of it follows the round
 * trip through EffectPool: a prefab is spawned, plays out, hands itself back hidden, and must look
 * untouched when the same object is handed out again. The remaining tests cover a timed hide,
 * confetti started through the event bus, and helpers that recolour or emit particles. Each test
 * makes its own TestRuntime before it touches the pool or creates objects.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/presentation/Effects/AutoDisabler.h"
#include "game/presentation/Effects/AutoPooler.h"
#include "game/presentation/Effects/ColorChangerForParticle.h"
#include "game/presentation/Effects/Confetti.h"
#include "game/presentation/Effects/EffectPool.h"
#include "game/presentation/Effects/PopupText.h"
#include "game/presentation/Effects/SizeUpText.h"
#include "game/presentation/Effects/Splat.h"
#include "game/presentation/Effects/StepParticle.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;
using TamrokGame::EventSystem::EventManager;

// Builds a template for a floating text of type T. T is added last, when the canvas group and the
// label child are already there for it to find.
template <class T> Prefab TextTemplate(const char* name) {
	return Prefab{name, [](SceneObject& o) {
		              o.AddComponent<Ui::CanvasGroup>();
		              CreateObject("Label", &o.GetTransform()).AddComponent<Ui::Text>();
		              o.AddComponent<T>();
	              }};
}

TEST(PopupTextTest, APopUpRisesFadesAndIsHandedOutAgainFromTheSameSpotAtFullOpacity) {
	TestRuntime rt;
	const Prefab popup = TextTemplate<PopupText>("Popup");
	EffectPool& pool = EffectPool::Instance();
	SceneObject* first = pool.Spawn(popup, {2, 1, 0}).Get();
	ASSERT_NE(first, nullptr);
	auto* text = first->GetComponent<PopupText>();
	text->SetText("$5");
	EXPECT_EQ(first->GetComponentInChildren<Ui::Text>()->GetText(), "$5");
	rt.RunSeconds(0.5f);
	const float halfway = first->GetTransform().Position().y;
	// The full rise is 1.5 in one second. An out-cubic curve has done 1 - 0.5³ = 0.875 of it at
	// half time, about 1.31, where an even rise would have done just 0.75.
	EXPECT_GT(halfway, 1.0f + 0.75f); // out-cubic: past half height at half time
	EXPECT_LT(first->GetComponent<Ui::CanvasGroup>()->Alpha(), 1.0f);
	rt.RunSeconds(0.6f);
	EXPECT_FALSE(first->ActiveSelf()); // back in the pool
	EXPECT_EQ(pool.FreeCount("Popup"), 1);

	SceneObject* second = pool.Spawn(popup, {2, 1, 0}).Get();
	EXPECT_EQ(second, first); // reused, not made anew
	EXPECT_EQ(pool.TotalCount("Popup"), 1);
	// Compared exactly: the fade of the first showing must leave no trace on the reused object.
	EXPECT_EQ(second->GetComponent<Ui::CanvasGroup>()->Alpha(), 1.0f);
	EXPECT_EQ(second->GetTransform().Position(), (Vec3{2, 1, 0}));
	rt.RunSeconds(1.1f);
	EXPECT_NEAR(second->GetTransform().LocalPosition().y, 1.0f, 1e-4f); // restored before going back
}

TEST(PopupTextTest, TheSizeUpTwinRisesEvenlyAndAnUnpooledTextIsDestroyedWhenDone) {
	TestRuntime rt;
	SceneObject* text = EffectPool::Instance().Spawn(TextTemplate<SizeUpText>("SizeUp"), {0, 0, 0}).Get();
	rt.RunSeconds(0.5f);
	// An even rise stands at 0.75 of 1.5 here; the out-cubic curve of PopupText would be near
	// 1.31, far outside the tolerance.
	EXPECT_NEAR(text->GetTransform().Position().y, 0.75f, 0.05f);

	SceneObject& placed = rt.Create("Placed");
	placed.AddComponent<Ui::CanvasGroup>();
	placed.AddComponent<PopupText>();
	// This object did not come from the pool, so it is destroyed at the end instead of handed
	// back. The handle can still be asked afterwards, where a reference would dangle.
	const Handle<SceneObject> h = placed.GetHandle();
	rt.RunSeconds(1.1f);
	EXPECT_FALSE(h.IsAlive());
}

TEST(SplatTest, ADecalLiesItsLifetimeShrinksAwayAndRestartsWhenHandedOutWhileShrinking) {
	TestRuntime rt;
	const Prefab decal{"Splat", [](SceneObject& o) {
		                   // A scale other than 1 shows that the decal returns to its template's
		                   // size and not to a fixed unit scale.
		                   o.GetTransform().SetLocalScale({2, 2, 2});
		                   AddPrimitive(CreateObject("Look", &o.GetTransform()), PrimitiveType::Quad,
		                                Color::White());
		                   o.AddComponent<Splat>().lifetime = 1.0f;
	                   }};
	EffectPool& pool = EffectPool::Instance();
	SceneObject* splat = pool.Spawn(decal, {}).Get();
	splat->GetComponent<Splat>()->SetColor(Color::Red());
	EXPECT_EQ(splat->GetComponentInChildren<MeshRenderer>()->material.color, Color::Red());
	rt.RunSeconds(0.9f);
	EXPECT_EQ(splat->GetTransform().LocalScale(), (Vec3{2, 2, 2}));
	rt.RunSeconds(0.35f); // shrinking
	EXPECT_LT(splat->GetTransform().LocalScale().x, 2.0f);

	// Released 1.25 s in, during the shrink. The next spawn must drop both the reduced scale and
	// the running shrink, or the checks at 0.9 s would find it smaller or gone.
	pool.Release(*splat);
	EXPECT_EQ(pool.Spawn(decal, {}).Get(), splat);
	EXPECT_EQ(splat->GetTransform().LocalScale(), (Vec3{2, 2, 2}));
	rt.RunSeconds(0.9f);
	EXPECT_EQ(splat->GetTransform().LocalScale(), (Vec3{2, 2, 2})); // a fresh wait
	rt.RunSeconds(0.7f);
	EXPECT_FALSE(splat->ActiveSelf());
	EXPECT_EQ(splat->GetTransform().LocalScale(), (Vec3{2, 2, 2}));
}

TEST(AutoDisablerTest, HidingCancelsThePendingHideSoTheNextShowingCountsTheFullDelay) {
	TestRuntime rt;
	SceneObject& o = rt.Create("Flash");
	o.SetActive(false);
	o.AddComponent<AutoDisabler>().delay = 1.0f;
	// Shown at 0, the object would hide at 1.0, but it is hidden at 0.5 and shown again at 0.6,
	// which moves the hide to 1.6. Still being active at 1.2 proves that the first countdown was
	// cancelled.
	const struct {
		float at;
		bool active; // before the step at this time
		int set;     // -1 leave, 0 hide, 1 show
	} timeline[] = {{0.0f, false, 1}, {0.5f, true, 0}, {0.6f, false, 1}, {1.2f, true, -1}, {1.6f, false, -1}};
	float now = 0;
	for (const auto& step : timeline) {
		// The times in the table count from the start, while RunSeconds() takes a span, so the
		// step runs the difference.
		rt.RunSeconds(step.at - now);
		now = step.at;
		EXPECT_EQ(o.ActiveSelf(), step.active) << step.at;
		if (step.set >= 0) o.SetActive(step.set == 1);
	}
}

TEST(ConfettiTest, PlaysItsLiveSystemsOnEachOnConfettiOnlyWhileEnabled) {
	TestRuntime rt;
	SceneObject& o = rt.Create("Confetti");
	auto& confetti = o.AddComponent<Confetti>();
	SceneObject& burst = rt.Create("Burst");
	auto& system = burst.AddComponent<ParticleSystem>();
	system.playOnAwake = false;
	system.main.loop = false;
	SceneObject& gone = rt.Create("Gone");
	// The destroyed system stands first in the list, so the live one plays only if the dead handle
	// is passed over without ending the loop.
	confetti.particles = {HandleOf(gone.AddComponent<ParticleSystem>()), HandleOf(system)};
	Destroy(gone);
	rt.RunFrames(1);
	EventManager::TriggerEvent(Confetti::OnConfetti);
	EXPECT_TRUE(system.IsPlaying());
	rt.RunSeconds(3);
	// The burst must have run out first; otherwise the check after disabling could not tell an old
	// burst from a new one.
	ASSERT_FALSE(system.IsPlaying());
	confetti.SetEnabled(false);
	EventManager::TriggerEvent(Confetti::OnConfetti);
	EXPECT_FALSE(system.IsPlaying());
}

TEST(AutoPoolerTest, AParticleEffectGoesBackToItsPoolWhenItsLastParticleDies) {
	TestRuntime rt;
	const Prefab puff{"Puff", [](SceneObject& o) {
		                  auto& p = o.AddComponent<ParticleSystem>();
		                  p.main.loop = false;
		                  p.main.duration = 0.2f;
		                  p.main.startLifetime = 0.3f;
		                  // Asks for a callback when the system stops, which gives the pooler its
		                  // moment to act. Emission ends at 0.2 s and a particle lives 0.3 s, so
		                  // the last one is gone by about 0.5 s: still active at 0.3, back in the
		                  // pool by 0.7.
		                  p.stopAction = ParticleSystem::StopAction::Callback;
		                  o.AddComponent<AutoPooler>();
	                  }};
	SceneObject* o = EffectPool::Instance().Spawn(puff, {}).Get();
	rt.RunSeconds(0.3f);
	EXPECT_TRUE(o->ActiveSelf());
	rt.RunSeconds(0.4f);
	EXPECT_FALSE(o->ActiveSelf());
	EXPECT_EQ(EffectPool::Instance().FreeCount("Puff"), 1);
}

TEST(ParticleHelpersTest, TheRecolourerTintsEverySystemBelowAndAStepEmitsOneParticleAtTheFoot) {
	TestRuntime rt;
	SceneObject& o = rt.Create("Dust", {0, 0, 0});
	auto& top = o.AddComponent<ParticleSystem>();
	auto& below = CreateObject("Below", &o.GetTransform()).AddComponent<ParticleSystem>();
	for (ParticleSystem* p : {&top, &below}) {
		// Keeps both systems from emitting on their own, so that the one particle counted at the
		// end can be put down to the step.
		p->playOnAwake = false;
		p->Stop();
	}
	auto& recolour = o.AddComponent<ColorChangerForParticle>();
	recolour.SetColor(Color::Blue());
	EXPECT_EQ(top.main.startColor, Color::Blue());
	EXPECT_EQ(below.main.startColor, Color::Blue());

	SceneObject& foot = rt.Create("Foot", {1, 0, 2});
	auto& step = foot.AddComponent<StepParticle>();
	step.OnStep(); // no system: nothing
	step.stepParticle = HandleOf(top);
	// Sent as a message rather than called, which also checks that the message name reaches the
	// handler.
	foot.SendMessage(StepParticle::OnStepMessage);
	ASSERT_EQ(top.ParticleCount(), 1);
	// The system stands at the origin, so this position can only have come from the foot.
	EXPECT_EQ(top.Particles()[0].position, (Vec3{1, 0, 2}));
}

} // namespace
