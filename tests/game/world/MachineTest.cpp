#include <gtest/gtest.h>

#include "game/world/MachineSystem/AutoCook.h"
#include "game/world/MachineSystem/ChefMachine.h"
#include "game/world/MachineSystem/HayMachine.h"
#include "game/world/MachineSystem/LaundryMachine.h"
#include "game/world/MachineSystem/SewingMachine.h"
#include "tests/game/world/WorldScene.h"

namespace {

using namespace Engine;

class MachineTest : public ::testing::Test {
protected:
	template <class M> M& MakeMachine(std::vector<Tray*> ins, std::vector<Tray*> outs) {
		SceneObject& o = world.Spawn("Machine", {3, 0, 0}, [&](SceneObject& m) {
			M& machine = m.AddComponent<M>();
			for (Tray* t : ins)
				machine.inputs.push_back(HandleOf(*t));
			for (Tray* t : outs)
				machine.outputs.push_back(HandleOf(*t));
		});
		world.rt.RunFrames(1); // its first frame wires it to the trays
		return *o.GetComponent<M>();
	}
	void Fill(Tray& tray, const ResourceSO& kind, int n) {
		for (int i = 0; i < n; ++i)
			tray.AddItem(world.Item(kind));
	}
	WorldScene world;
};

TEST_F(MachineTest, ConsumesProducesAndIsReadyAgainAfterTheDelay) {
	Tray& in = world.MakeTray({0, 0, 0}, 4, {});
	Tray& out = world.MakeTray({6, 0, 0}, 4, {&world.b});
	auto& machine = MakeMachine<HayMachine>({&in}, {&out});
	Fill(in, world.a, 3); // the first add starts a cycle at once
	EXPECT_FALSE(machine.isMachineReady);
	EXPECT_EQ(in.Count(), 2);
	// Expected (input, output) counts by time: a cycle every 0.3 s, each output landing 0.15 s on.
	struct Mark {
		float t;
		int in, out;
	};
	float now = 0;
	for (Mark m : {Mark{0.1f, 2, 0}, Mark{0.24f, 2, 1}, Mark{0.4f, 1, 1}, Mark{0.56f, 1, 2}, Mark{0.7f, 0, 2},
	               Mark{0.9f, 0, 3}, Mark{2.0f, 0, 3}}) {
		world.rt.RunFrames(static_cast<int>(std::lround((m.t - now) / 0.02f)));
		now = m.t;
		EXPECT_EQ(in.Count(), m.in) << m.t;
		EXPECT_EQ(out.Count(), m.out) << m.t;
	}
	EXPECT_TRUE(machine.isMachineReady);
	EXPECT_EQ(out.LayoutTransform().ChildCount(), 3);
	for (const Handle<Resource>& h : out.Resources())
		EXPECT_EQ(h->data, &world.b);
}

// Full inputs and a full capacity-1 output: taking the output's only item empties it, and the
// machine must hear that too, or it would wait for ever.
TEST_F(MachineTest, StartsWhenAFullOutputIsEmptied) {
	Tray& in = world.MakeTray({0, 0, 0}, 4, {});
	Tray& out = world.MakeTray({6, 0, 0}, 1, {&world.b});
	Fill(out, world.b, 1);
	Fill(in, world.a, 4);
	auto& machine = MakeMachine<HayMachine>({&in}, {&out});
	world.rt.RunFrames(30);
	ASSERT_EQ(in.Count(), 4);
	Destroy(out.PopItem()->Object());
	EXPECT_FALSE(machine.isMachineReady);
	EXPECT_EQ(in.Count(), 3);
	world.rt.RunFrames(15);
	EXPECT_EQ(out.Count(), 1);
}

TEST_F(MachineTest, LaundryMakesItsOutputFiveSecondsAfterTakingTheInput) {
	Tray& in = world.MakeTray({0, 0, 0}, 4, {});
	Tray& out = world.MakeTray({6, 0, 0}, 4, {&world.b});
	MakeMachine<LaundryMachine>({&in}, {&out});
	Fill(in, world.a, 1);
	world.rt.RunSeconds(4.9f);
	EXPECT_EQ(out.Count(), 0);
	world.rt.RunSeconds(0.4f);
	EXPECT_EQ(out.Count(), 1);
}

TEST_F(MachineTest, SewingFollowsTheFirstMatchingRecipeAndLogsAMissingOne) {
	Tray& cloth = world.MakeTray({0, 0, 0}, 4, {});
	Tray& thread = world.MakeTray({0, 0, 2}, 4, {});
	Tray& out = world.MakeTray({6, 0, 0}, 4, {});
	auto& sewing = MakeMachine<SewingMachine>({&cloth, &thread}, {&out});
	sewing.inputToOutput = {{{&world.b, &world.a}, {&world.a}}, {{&world.a, &world.b}, {&world.c}}};
	Fill(thread, world.b, 2);
	Fill(cloth, world.a, 1); // (a, b) → c
	world.rt.RunFrames(30);
	ASSERT_EQ(out.Count(), 1);
	EXPECT_EQ(out.Resources()[0]->data, &world.c);
	Fill(cloth, world.c, 1); // (c, b): no recipe
	world.rt.RunFrames(30);
	EXPECT_EQ(out.Count(), 1);
	ExpectLog(LogLevel::Error, std::string(SewingMachine::NoRecipeLine) + "c, b");
	EXPECT_TRUE(sewing.inputIndices.empty());
	EXPECT_EQ(thread.Count(), 0);
}

// Two cooks whose "Cook" trigger takes them to a cooking state, and a one-shot stove particle.
class ChefMachineTest : public MachineTest {
protected:
	ChefMachine& MakeChef(std::vector<Tray*> ins, std::vector<Tray*> outs, float animationTime) {
		for (int i = 0; i < 2; ++i) {
			Animator& cook = world.rt.Create("Cook").AddComponent<Animator>();
			cook.AddState("Idle", 0);
			cook.AddTransition(std::string(ChefMachine::CookTrigger), "Cooking");
			cooks.push_back(&cook);
		}
		SceneObject& stove = world.Spawn("Stove", {3, 0, 0}, [](SceneObject& o) {
			auto& p = o.AddComponent<ParticleSystem>();
			p.playOnAwake = false;
			p.main.loop = false;
		});
		particle = stove.GetComponent<ParticleSystem>();
		auto& chef = MakeMachine<ChefMachine>(std::move(ins), std::move(outs));
		chef.animationTime = animationTime;
		for (Animator* a : cooks)
			chef.chefAnimators.push_back(HandleOf(*a));
		chef.particle = HandleOf(*particle);
		return chef;
	}
	int Cooking() const {
		int n = 0;
		for (Animator* a : cooks)
			n += a->CurrentState() == "Cooking" ? 1 : 0;
		return n;
	}
	std::vector<Animator*> cooks;
	ParticleSystem* particle = nullptr;
};

TEST_F(ChefMachineTest, CooksForTheAnimationTimeBeforeTheMealAppears) {
	Tray& in = world.MakeTray({0, 0, 0}, 4, {});
	Tray& out = world.MakeTray({6, 0, 0}, 4, {&world.b});
	MakeChef({&in}, {&out}, 1.5f);
	Fill(in, world.a, 1);
	world.rt.RunFrames(2);
	EXPECT_EQ(in.Count(), 0);
	EXPECT_EQ(Cooking(), 2);
	EXPECT_TRUE(particle->IsPlaying());
	EXPECT_FLOAT_EQ(particle->main.duration, 1.5f);
	world.rt.RunSeconds(1.4f);
	EXPECT_EQ(out.Count(), 0);
	world.rt.RunSeconds(0.4f); // 1.5 s of cooking and the 0.15 s hop onto the tray
	EXPECT_EQ(out.Count(), 1);
}

// The stove looks busy from the start, but nothing is cooked until the trays allow a cycle.
TEST_F(ChefMachineTest, AutoCookPlaysTheCooksOnceWithoutTakingAnything) {
	Tray& in = world.MakeTray({0, 0, 0}, 4, {});
	Tray& out = world.MakeTray({6, 0, 0}, 1, {&world.b});
	Fill(out, world.b, 1); // full: the machine itself cannot run
	Fill(in, world.a, 2);
	ChefMachine& chef = MakeChef({&in}, {&out}, 1.0f);
	world.Spawn("AutoCook", {},
	            [&](SceneObject& o) { o.AddComponent<AutoCook>().chefMachine = HandleOf(chef); });
	world.rt.RunFrames(2);
	EXPECT_EQ(Cooking(), 2);
	EXPECT_TRUE(particle->IsPlaying());
	world.rt.RunSeconds(3.0f);
	EXPECT_EQ(in.Count(), 2);
	EXPECT_EQ(out.Count(), 1);
	EXPECT_TRUE(chef.isMachineReady);
	Destroy(out.PopItem()->Object()); // room again: a real cycle takes an item
	EXPECT_EQ(in.Count(), 1);
}

} // namespace
