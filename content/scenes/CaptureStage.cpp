/*
 * Sets up several separate set pieces around one player. Managers, light and ground come first,
 * then the player, which the camera, the HUD and the thief creator all need. The helpers place
 * simple shapes, add the components that drive them and link these by handles. The behaviour lives
 * in those components; only their starting state is set here. The bale, the rope and the cheat
 * buttons do not depend on one another.
 */
#include "content/scenes/CaptureStage.h"

#include "content/scenes/common/Hud.h"
#include "content/scenes/common/Managers.h"
#include "content/scenes/common/Screens.h"
#include "content/scenes/common/Stage.h"
#include "content/scenes/common/Stations.h"
#include "content/scenes/common/UiBuild.h"
#include "engine/anim/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Joystick.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "game/devtools/Capture/AnimatorPlayer.h"
#include "game/devtools/Capture/BalePiecesManager.h"
#include "game/devtools/Capture/BulgeEffect.h"
#include "game/devtools/Capture/CameraControlCpi.h"
#include "game/devtools/Capture/CpiCarAnimation.h"
#include "game/devtools/Capture/CursorScript.h"
#include "game/devtools/Capture/MoneyCheat.h"
#include "game/devtools/Capture/ThiefCreator.h"
#include "game/world/Player.h"

namespace Content {

using namespace Engine;

namespace {
constexpr Color CarRed{0.8f, 0.2f, 0.2f, 1};

// The car pulls up (its crash and its arrival fire as events) and "GoCar" drives it away.
SceneObject& BuildCar(SceneBuildContext& ctx, Player& player) {
	SceneObject& car = ctx.CreateObject("ThiefCar", {3.5f, 0.6f, 5});
	car.GetTransform().SetLocalScale({2.2f, 1.2f, 4});
	AddPrimitive(car, PrimitiveType::Cube, CarRed);
	auto& animator = car.AddComponent<Animator>();
	animator.AddState("Arrive", 1.2f);
	// The crash at 0.8 comes before the arrival at 1.0, and both lie within the state's 1.2; keep
	// that order when retiming.
	animator.AddEvent("Arrive", 0.8f, "CarCrashed");
	animator.AddEvent("Arrive", 1.0f, "CarCame");
	// The name comes from CpiCarAnimation, so the state and the script cannot drift apart.
	animator.AddState(std::string(CpiCarAnimation::GoCarState), 2);
	animator.SetEnabled(false); // Q wakes it
	// A separate object rather than a child of the car, whose uneven scale would stretch it. The
	// car is 4 long around z 5, so it ends at z 7 and the smoke sits just beyond.
	SceneObject& smoke = ctx.CreateObject("CrashSmoke", {3.5f, 1.6f, 7.4f});
	smoke.GetTransform().SetLocalScale({1.4f, 1.4f, 1.4f});
	AddPrimitive(smoke, PrimitiveType::Sphere, {0.7f, 0.7f, 0.7f, 0.8f});
	smoke.SetActive(false);
	auto& drive = car.AddComponent<CpiCarAnimation>();
	drive.animator = HandleOf(animator);
	drive.crashParticle = smoke.GetHandle();
	car.AddComponent<AnimatorPlayer>().animator = HandleOf(animator);

	SceneObject& cam = ctx.CreateObject("ThiefComingCam", {2, 3, -2});
	cam.AddComponent<VirtualCamera>().priority = 30;
	// LookRotation takes a direction, not a point: from {2, 3, -2} this view line passes through
	// {6, 0.6, 4}. Moving the camera therefore shifts what it sees unless the direction changes
	// too.
	cam.GetTransform().SetRotation(Quat::LookRotation(Vec3{4, -2.4f, 6}));
	cam.SetActive(false);
	ctx.CreateObject("CameraControl").AddComponent<CameraControlCpi>().thiefComingCam = cam.GetHandle();

	auto& thieves = ctx.CreateObject("ThiefCreator", {3.5f, 0, 2}).AddComponent<ThiefCreator>();
	thieves.thiefCar = HandleOf(car.GetTransform());
	// The template is a function that fills whatever root it is given, so it captures nothing from
	// this scene.
	thieves.thiefTemplate = {"Thief", [](SceneObject& root) {
		                         SceneObject& body = Child(root, "Body", {0, 1, 0});
		                         AddPrimitive(body, PrimitiveType::Capsule, {0.2f, 0.2f, 0.25f, 1});
		                         Prop(root, "Mask", {0, 1.6f, 0.35f}, {0.5f, 0.2f, 0.1f}, PrimitiveType::Cube,
		                              {0.9f, 0.9f, 0.9f, 1});
	                         }};
	thieves.player = HandleOf(player);
	return car;
}

void BuildBale(SceneBuildContext& ctx) {
	SceneObject& bale = ctx.CreateObject("Bale", {-5, 0, 3});
	for (int i = 0; i < 8; ++i) {
		// Two rows of four: i % 4 picks the column and the whole-number i / 4 the row. Piece 5
		// gets column 1 and row 1, so x is -0.25 and y is 0.8.
		SceneObject& piece = Child(bale, "Piece", {(i % 4) * 0.5f - 0.75f, 0.3f + (i / 4) * 0.5f, 0});
		// At 0.45 wide on a 0.5 grid the pieces start 0.05 apart, so their bodies do not overlap.
		piece.GetTransform().SetLocalScale({0.45f, 0.45f, 0.45f});
		AddPrimitive(piece, PrimitiveType::Cube, {0.9f, 0.78f, 0.35f, 1});
		piece.AddComponent<Rigidbody>();
	}
	bale.AddComponent<BalePiecesManager>();
}

void BuildRope(SceneBuildContext& ctx) {
	SceneObject& hose = ctx.CreateObject("Hose", {-3, 0.4f, 7});
	auto& rope = hose.AddComponent<Rope>();
	for (int i = 0; i < 12; ++i) {
		SceneObject& link = Child(hose, "Link", {i * 0.5f, 0, 0});
		AddPrimitive(link, PrimitiveType::Sphere, {0.3f, 0.55f, 0.9f, 1});
		// Links are added in order along the hose, from x 0 to 5.5, so the particle list follows
		// its length.
		rope.particles.push_back(HandleOf(link.GetTransform()));
	}
	auto& bulge = hose.AddComponent<BulgeEffect>();
	bulge.rope = HandleOf(rope);
	bulge.defaultRadius = 0.2f;
	bulge.bumpRadius = 0.15f;
	bulge.bulgeScale = 1.5f;
	bulge.delay = 0.05f;
	bulge.curve = AnimationCurve::Linear(0, 0, 1, 1);
	bulge.isCpi = true;
}

void BuildCheatButtons(SceneBuildContext& ctx) {
	SceneObject& canvas = BuildCanvas(ctx, "DeveloperCanvas", 40);
	auto& cheat = canvas.AddComponent<MoneyCheat>();
	// Captures by reference, which holds because it is called only inside this function. What must
	// last longer, the click handler, copies its own values.
	auto button = [&](std::string name, float x, std::string label, void (*act)(MoneyCheat&)) {
		Ui::Image& back =
		    BuildImage(ctx, name, canvas.GetTransform(), {{0.5f, 0}, {0.5f, 0}, {x, 520}, {420, 130}},
		               {0.25f, 0.3f, 0.4f, 0.95f}, std::string(SpriteAtlas::RoundedBox));
		// The label covers the whole button, so it must let presses through to the image that
		// carries the Button.
		BuildText(ctx, name + "Label", back.GetTransform(), FullRect(), std::move(label), 54, Color::White())
		    .raycastTarget = false;
		// Holds a handle instead of a reference, so a click after the cheat component is gone does
		// nothing.
		back.GetObject().AddComponent<Ui::Button>().onClick.AddPersistentFn(canvas.GetHandle(),
		                                                                    [h = HandleOf(cheat), act] {
			                                                                    if (MoneyCheat* c = h.Get())
				                                                                    act(*c);
		                                                                    });
	};
	// The actions are plain function pointers, so these lambdas cannot capture. Centres 460 apart
	// with a width of 420 leave a gap of 40 between the buttons.
	button("AddMoney", -230, "+1000 $", [](MoneyCheat& c) { c.AddMoney(1000); });
	button("AddGems", 230, "+10 gems", [](MoneyCheat& c) { c.AddGem(10); });
	Ui::Image& pointer = BuildImage(ctx, "Cursor", canvas.GetTransform(), {{0, 0}, {0, 0}, {0, 0}, {90, 90}},
	                                {1, 1, 1, 0.9f}, std::string(SpriteAtlas::Circle));
	// The pointer image would otherwise catch the presses meant for the buttons beneath it.
	pointer.raycastTarget = false;
	auto& cursor = canvas.AddComponent<CursorScript>();
	// Relies on BuildCanvas having put a Ui::Canvas on the object it returns.
	cursor.cursorCanvas = HandleOf(*canvas.GetComponent<Ui::Canvas>());
	cursor.cursor = HandleOf(pointer);
	cursor.defaultCursor = std::string(SpriteAtlas::Circle);
	cursor.onClick = std::string(SpriteAtlas::Ring);
}
} // namespace

void BuildCaptureStage(SceneBuildContext& ctx) {
	BuildManagers(ctx);
	BuildCameraAndLight(ctx, {0.55f, 0.72f, 0.86f, 1});
	MakeWalkable(BuildGround(ctx, {30, 30}, {}, {0.48f, 0.62f, 0.36f, 1}));
	// Built before the camera, the HUD and the car, which take its transform, joystick or handle.
	Player& player = BuildPlayer(ctx, {0, 0, -3});
	BuildOverheadCamera(ctx, "MainFollow", {0, 0, -3}, 10).follow = HandleOf(player.GetTransform());
	BuildHud(ctx, player.GetComponent<Joystick>());
	BuildCar(ctx, player);
	BuildBale(ctx);
	BuildRope(ctx);
	BuildCheatButtons(ctx);
	BuildOfflineScreen(ctx); // the managers' connectivity gate needs its panel here too
}

} // namespace Content
