/*
 * Plays recorded-demo tools through faked key and mouse input and checks what the scene does in
 * answer. The key tests share one staged car, camera and thief spawner, and tap keys one after
 * another, so each check builds on the state the earlier taps left behind. The other tests build
 * small scenes of their own and set component fields by hand before running frames. Effects that
 * take time are checked only after enough simulated time has passed, so the waits are part of what
 * is tested.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/devtools/Capture/BalePiecesManager.h"
#include "game/devtools/Capture/BulgeEffect.h"
#include "game/devtools/Capture/CameraControlCpi.h"
#include "game/devtools/Capture/CpiCarAnimation.h"
#include "game/devtools/Capture/CursorScript.h"
#include "game/devtools/Capture/MoneyCheat.h"
#include "game/devtools/Capture/ThiefCreator.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/world/Player.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Engine;

// One key press through the input phase: down for a frame, then up.
void Press(TestRuntime& rt, Key key) {
	// The key stays down for one whole frame and up for another, so a second tap of the same key
	// counts as a new press. Each call moves the scene on by two frames, which matters when timing
	// what follows.
	TestInput::PressKey(key);
	rt.RunFrames(1);
	TestInput::ReleaseKey(key);
	rt.RunFrames(1);
}

// A staged recording set: the car, its thief camera, the thief creator and a player to face.
class CaptureSetTest : public ::testing::Test {
protected:
	void Stage(bool withPlayer) {
		rt.Build([&](SceneBuildContext& ctx) {
			SceneObject& cam = ctx.CreateObject("ThiefCam");
			// Starts hidden, so the first switch has to show it and the second has to hide it
			// again.
			cam.SetActive(false);
			ctx.CreateObject("Cameras").AddComponent<CameraControlCpi>().thiefComingCam = cam.GetHandle();
			SceneObject& car = ctx.CreateObject("Car", {6, 0, 0});
			auto& animator = car.AddComponent<Animator>();
			animator.AddState("Idle", 1, true);
			animator.AddState(std::string(CpiCarAnimation::GoCarState), 2);
			// Starts disabled, so finding it enabled later proves that the key did it.
			animator.SetEnabled(false);
			auto& drive = car.AddComponent<CpiCarAnimation>();
			drive.animator = HandleOf(animator);
			auto& creator = ctx.CreateObject("Thieves").AddComponent<ThiefCreator>();
			creator.thiefCar = HandleOf(car.GetTransform());
			// The template adds nothing to the object. Copies are named "Thief(Clone)", the name
			// that Thieves() counts.
			creator.thiefTemplate = {"Thief", [](SceneObject&) {}};
			if (withPlayer) ctx.CreateObject("Player", {0, 0, -5}).AddComponent<Player>();
		});
	}
	// Looks through inactive objects too, since the staged camera begins hidden. The visitor
	// returns false at the first match to end the walk; the result is null if no object has the
	// name.
	SceneObject* Find(std::string_view name) {
		SceneObject* found = nullptr;
		rt.Get().VisitObjects(true, [&](SceneObject& o) {
			if (o.Name() == name) found = &o;
			return !found;
		});
		return found;
	}
	// Each comparison adds 0 or 1, and the visitor keeps returning true so the walk covers every
	// object.
	int Thieves() {
		int n = 0;
		rt.Get().VisitObjects(true, [&](SceneObject& o) {
			n += o.Name() == "Thief(Clone)";
			return true;
		});
		return n;
	}
	TestRuntime rt;
};

TEST_F(CaptureSetTest, KeysDriveTheStagedScene) {
	Stage(true);
	auto& creator = *FindFirstObjectOfType<ThiefCreator>();
	Animator& animator = *Find("Car")->GetComponent<Animator>();
	// The checks are lambdas so that they read the scene after their key was pressed, not when the
	// table is built. The order matters: the second Z undoes the first, and the second W adds to
	// the first thief.
	struct Step {
		Key key;
		std::function<void()> check;
	} steps[] = {
	    {Key::Z, [&] { EXPECT_TRUE(Find("ThiefCam")->ActiveSelf()); }},
	    {Key::Z, [&] { EXPECT_FALSE(Find("ThiefCam")->ActiveSelf()); }},
	    {Key::Q, [&] { EXPECT_TRUE(animator.Enabled()); }},
	    {Key::W, [&] { EXPECT_EQ(Thieves(), 1); }},
	    {Key::W, [&] { EXPECT_EQ(Thieves(), 2); }},
	};
	for (const Step& s : steps) {
		Press(rt, s.key);
		s.check();
	}
	// Read after both W presses, so this is the newer of the two thieves.
	SceneObject* second = creator.current.Get();
	ASSERT_NE(second, nullptr);
	// The thief reaches its staged scale over time; 0.3 s is enough for it to settle.
	rt.RunSeconds(0.3f);
	EXPECT_NEAR(second->GetTransform().LocalScale().x, ThiefCreator::StagedScale, 1e-4f);
	// The dot product of two unit vectors is the cosine of the angle between them, so a value
	// above 0.99 means the thief looks within about 8 degrees of the player at (0, 0, -5).
	const Vec3 toPlayer = Vec3{0, 0, -5} - second->GetTransform().Position();
	EXPECT_GT(Dot(second->GetTransform().Forward(), toPlayer.Normalized()), 0.99f)
	    << "the current thief faces the player";

	Press(rt, Key::E);
	// This wait ends short of the half second, so the thief has already shrunk away while the
	// camera must still be off. The next 0.3 s crosses that mark.
	rt.RunSeconds(0.3f);
	EXPECT_NEAR(second->GetTransform().LocalScale().x, 0, 1e-4f);
	EXPECT_FALSE(Find("ThiefCam")->ActiveSelf());
	rt.RunSeconds(0.3f); // half a second after E: the camera cuts and the car drives off
	EXPECT_TRUE(Find("ThiefCam")->ActiveSelf());
	EXPECT_EQ(animator.CurrentState(), CpiCarAnimation::GoCarState);
}

TEST_F(CaptureSetTest, KeysWithNothingToActOnLogAndReturn) {
	Stage(false);
	// Has to come before W, because it needs a scene in which no thief has been made.
	Press(rt, Key::E); // no thief yet
	EXPECT_TRUE(rt.Log().Contains("ThiefCreator: no thief to send back to the car"));
	Press(rt, Key::W); // no player: the thief stands as made
	EXPECT_EQ(Thieves(), 1);
	rt.Get().Destroy(*Find("ThiefCam"));
	// A frame runs after the destroy so that the camera is fully gone when Z looks for it.
	rt.RunFrames(1);
	Press(rt, Key::Z);
	EXPECT_TRUE(rt.Log().Contains("CameraControlCpi: no thief camera to switch"));
	// Emptying the handle on the live component leaves the rest of the stage as it was, so the log
	// line can only come from the lost animator.
	FindFirstObjectOfType<CpiCarAnimation>()->animator = {};
	Press(rt, Key::R);
	EXPECT_TRUE(rt.Log().Contains("CpiCarAnimation: no animator to drive the car"));
}

class Heard : public Component {
public:
	int money = 0;
	// Counts calls and ignores the amount; the float parameter is there because the money event
	// carries one.
	void Money(float) { ++money; }
};

TEST(MoneyCheatTest, AddsToTheSaveAndAnnouncesOnce) {
	TestRuntime rt;
	// The balance is set before the listener is added, so nothing this raises can enter the count.
	SaveData::SetMoney(100);
	auto& heard = rt.Create("Listener").AddComponent<Heard>();
	TamrokGame::EventSystem::EventManager::StartListening(SaveData::OnMoneyChanged, heard, &Heard::Money);
	auto& cheat = rt.Create("Cheat").AddComponent<MoneyCheat>();
	// The money goes from 100 + 500 to 600. The single announcement heard also shows that adding
	// gems does not raise the money event.
	cheat.AddMoney(500);
	cheat.AddGem(3);
	EXPECT_EQ(SaveData::Money(), 600);
	EXPECT_EQ(SaveData::Gem(), 3);
	EXPECT_EQ(heard.money, 1);
}

TEST(CursorScriptTest, TheCursorFollowsTheMouseAndShowsThePress) {
	TestRuntime rt;
	SceneObject& o = rt.Create("Cursor");
	auto& image = o.AddComponent<Ui::Image>();
	auto& cursor = o.AddComponent<CursorScript>();
	cursor.cursor = HandleOf(image);
	cursor.defaultCursor = "hand";
	cursor.onClick = "hand_down";
	// The mouse is moved and pressed before the same frame, so one update has to handle both. The
	// expected place is (200 + 60, 300 + 100), though no offset is set here.
	TestInput::MoveMouse({200, 300});
	TestInput::MouseDown();
	rt.RunFrames(1);
	EXPECT_EQ(o.GetTransform().Position(), (Vec3{260, 400, 0}));
	EXPECT_EQ(image.sprite, "hand_down");
	TestInput::MouseUp();
	rt.RunFrames(1);
	EXPECT_EQ(image.sprite, "hand");
}

TEST(BalePiecesTest, HoldingOBurstsEveryFrameScaledByTheFrame) {
	TestRuntime rt;
	SceneObject& bale = rt.Create("Bale");
	std::vector<Rigidbody*> bodies;
	for (int i = 0; i < 3; ++i) {
		SceneObject& piece = rt.Create("Piece");
		// The pieces are parented and scaled before the manager is added, so it finds them in
		// place and can record 0.5 as their first scale before shrinking them.
		piece.GetTransform().SetParent(&bale.GetTransform());
		piece.GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
		auto& body = piece.AddComponent<Rigidbody>();
		// Without gravity, the vertical speed checked below comes from the pushes alone.
		body.useGravity = false;
		bodies.push_back(&body);
	}
	auto& manager = bale.AddComponent<BalePiecesManager>();
	rt.RunSeconds(0.3f);
	EXPECT_FALSE(bodies[0]->GetObject().ActiveSelf()) << "the pieces start shrunk away";
	EXPECT_EQ(manager.firstScaleOfBalePiece, (Vec3{0.5f, 0.5f, 0.5f}));
	TestInput::PressKey(Key::O);
	// Three frames with the key held give three pushes.
	rt.RunFrames(3);
	TestInput::ReleaseKey(Key::O);
	rt.RunFrames(1);
	for (Rigidbody* b : bodies) {
		EXPECT_TRUE(b->GetObject().ActiveSelf());
		// One push adds at most 7 × 0.02 × 0.02 = 0.0028 to the speed, so three add 0.0084, and
		// the factor 2 leaves room up to 0.0168. A single push not scaled by the frame could add
		// 0.14.
		EXPECT_GT(b->velocity.y, 0);
		// Three pushes of at most 7 × 0.02 s over a 1 kg body: far below a push that ignores the frame.
		EXPECT_LT(b->velocity.y, 3 * 7 * 0.02f * 0.02f * 2);
	}
}

TEST(BulgeEffectTest, ABulgeStepsAlongTheRopeTouchingThreeParticlesAtATime) {
	TestRuntime rt;
	SceneObject& o = rt.Create("Rope");
	auto& rope = o.AddComponent<Rope>();
	for (int i = 0; i < 10; ++i)
		rope.particles.push_back(HandleOf(rt.Create("P" + std::to_string(i)).GetTransform()));
	auto& bulge = o.AddComponent<BulgeEffect>();
	bulge.rope = HandleOf(rope);
	// A straight line from (0, 0) to (1, 1) returns its input, so the expected radii can be worked
	// out by hand.
	bulge.curve = AnimationCurve::Linear(0, 0, 1, 1);
	bulge.isCpi = true;
	rt.RunFrames(1);
	EXPECT_EQ(rope.Radius(4).x, 1);
	bulge.BulgeEffects();
	// Step i = -1 ran at once: particles 0 (|0 - -1| = 1 < 1.2) swelled by (1 - 1 / 1.2) × 1.2.
	EXPECT_NEAR(rope.Radius(0).x, 1 + (1 - 1 / 1.2f) * 1.2f, 1e-5f);
	// Particle 1 is |1 - -1| = 2 from the centre, outside the reach of 1.2, so it keeps radius 1,
	// while particle 0 is at 1.2.
	EXPECT_EQ(rope.Radius(1).x, 1);
	int frames = 0;
	// The limit of 50 ends the loop if the bulge never arrives. The step began at -1, so after 9
	// frames it is at 8, and particle 9 is then 1 away, within reach.
	while (rope.Radius(9).x == 1 && frames < 50) {
		rt.RunFrames(1);
		++frames;
	}
	EXPECT_EQ(frames, 9) << "one step a frame with no delay: i = 8 reaches the last particle";
	// The same key starts and stops the dripping, so the second press is what resets the rope.
	Press(rt, Key::A);
	EXPECT_TRUE(bulge.isDripping);
	Press(rt, Key::A);
	EXPECT_FALSE(bulge.isDripping);
	for (int i = 0; i < 10; ++i)
		EXPECT_EQ(rope.Radius(i).x, 1) << "stopping sets every particle back";
}

} // namespace
