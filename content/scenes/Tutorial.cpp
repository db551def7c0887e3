/*
 * Assembles the tutorial scene and scripts its lesson. The lot builder returns pointers to its
 * stations, and BuildSteps turns them into handles on the step checkers, which the tutorial
 * manager keeps in an ordered list. Since Step appends to that list, the order of the calls is the
 * order of the lesson. The HUD and screens have to be built before the steps, because some steps
 * look up their buttons by name among objects already built. Step targets such as the pump corner
 * and the upgrade pad start inactive, so the lot opens up as the lesson goes on.
 */
#include "content/scenes/BuildList.h"

#include <string>
#include <string_view>

#include "content/scenes/TutorialLot.h"
#include "content/scenes/common/Hud.h"
#include "content/scenes/common/Managers.h"
#include "content/scenes/common/Screens.h"
#include "content/scenes/common/Stage.h"
#include "content/scenes/common/Stations.h"
#include "content/scenes/common/UiBuild.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Assets.h"
#include "engine/input/Joystick.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "game/framework/UpgradeSystem/Upgrade.h"
#include "game/guests/CleanableObject.h"
#include "game/progression/TutorialSystem/BuyClothes.h"
#include "game/progression/TutorialSystem/BuyGas.h"
#include "game/progression/TutorialSystem/BuyStep.h"
#include "game/progression/TutorialSystem/CleanMarket.h"
#include "game/progression/TutorialSystem/CollectCash.h"
#include "game/progression/TutorialSystem/CollectMoney.h"
#include "game/progression/TutorialSystem/DropInput.h"
#include "game/progression/TutorialSystem/FeedCustomer.h"
#include "game/progression/TutorialSystem/GetOutput.h"
#include "game/progression/TutorialSystem/OpenUpgradePanel.h"
#include "game/progression/TutorialSystem/PumpIt.h"
#include "game/progression/TutorialSystem/RefillTray.h"
#include "game/progression/TutorialSystem/ReturnFuelTruck.h"
#include "game/progression/TutorialSystem/TapSheets.h"
#include "game/progression/TutorialSystem/TutorialArrow.h"
#include "game/progression/TutorialSystem/TutorialHand.h"
#include "game/progression/TutorialSystem/TutorialManager.h"
#include "game/progression/TutorialSystem/UpgradeCharacter.h"
#include "game/progression/TutorialSystem/UpgradePlayer.h"
#include "game/progression/TutorialSystem/WaitForCustomers.h"
#include "game/world/JoystickContoller/JoystickController.h"
#include "game/world/MachineSystem/Tray.h"
#include "game/world/Player.h"
#include "game/world/PurchaseSystem/PurchaseArea.h"

namespace Content {

using namespace Engine;
using TamrokGame::UpgradeSystem::Upgrade;

namespace {

// Two units south of the desk's pay zone at {-4, 0, -3}, so the first step's target is right in
// front of the player.
constexpr Vec3 Spawn{-4, 0, -5};
constexpr int TutorialCanvasOrder = 25; // over the screens, so the banner and hand stay in view
constexpr int DimOrder = 9;             // under the HUD, so its buttons stay lit

// The arrow over the player's head that the steps turn toward their targets, hidden until then.
TutorialArrow& BuildArrow(Player& player) {
	// As a child of the player it travels along without any code of its own.
	SceneObject& arrow = Child(player.GetObject(), "TutorialArrow", {0, 2.6f, 0});
	constexpr Color Gold{1.0f, 0.8f, 0.15f, 1};
	// The arrow is laid out along its local +z, so turning the parent's forward axis toward a
	// target makes it point there. The shaft runs from z = 0.25 to 1.15.
	Prop(arrow, "Shaft", {0, 0, 0.7f}, {0.18f, 0.08f, 0.9f}, PrimitiveType::Cube, Gold);
	SceneObject& head = Prop(arrow, "Head", {0, 0, 1.3f}, {0.45f, 0.08f, 0.45f}, PrimitiveType::Cube, Gold);
	// Turning the square by 45 degrees brings a corner to the front, which serves as the tip. That
	// corner reaches about z = 1.62, and the rear one overlaps the shaft's end.
	head.GetTransform().SetLocalRotation(Quat::Euler({0, 45, 0}));
	auto& pointer = arrow.AddComponent<TutorialArrow>();
	player.tutorialArrow = arrow.GetHandle();
	arrow.SetActive(false);
	return pointer;
}

// Plain pointers for use while the scene is being built; whatever has to last beyond that is
// stored as a handle.
struct Guide {
	TutorialManager* manager;
	TutorialHand* hand;
	SceneObject* dim;
};

// The tutorial canvas: the message banner under the HUD's top row and the tapping hand; and the dim
// overlay the panel step lays over the lot.
Guide BuildGuide(SceneBuildContext& ctx) {
	SceneObject& canvas = BuildCanvas(ctx, "TutorialCanvas", TutorialCanvasOrder);
	Transform& root = canvas.GetTransform();
	// Between the HUD's level circle and the top of the upgrade panel, which the panel step opens
	// under it: two lines of message still fit.
	Ui::Image& banner = BuildImage(ctx, "Banner", root, {{0.5f, 1}, {0.5f, 1}, {0, -372}, {1040, 168}},
	                               {0.1f, 0.12f, 0.18f, 0.88f}, std::string(SpriteAtlas::RoundedBox));
	// The banner and its text ignore the pointer, so taps go through to whatever lies beneath
	// them.
	banner.raycastTarget = false;
	Ui::Text& message = BuildText(ctx, "Message", banner.GetTransform(), {{0, 0}, {1, 1}, {0, 0}, {-60, -30}},
	                              "", 58, Color::White());
	message.raycastTarget = false;
	Ui::Image& handImage = BuildImage(ctx, "TutorialHand", root, {{0, 0}, {0, 0}, {0, 0}, {130, 130}},
	                                  {1, 1, 1, 0.9f}, std::string(SpriteAtlas::Ring));
	// The hand is drawn over the button it points at, so it must not catch the tap meant for that
	// button.
	handImage.raycastTarget = false;
	auto& hand = handImage.GetObject().AddComponent<TutorialHand>();
	hand.fingerSprites = {std::string(SpriteAtlas::Ring), std::string(SpriteAtlas::Circle)};
	handImage.GetObject().SetActive(false);

	SceneObject& dimCanvas = BuildCanvas(ctx, "TutorialDim", DimOrder);
	// Only darkens the view; with raycasts off, it does not block input.
	BuildImage(ctx, "Dim", dimCanvas.GetTransform(), FullRect(), {0, 0, 0, 0.45f}).raycastTarget = false;
	// The whole canvas is switched off, and this same object is returned as the guide's dim, so a
	// step can turn it on with one call.
	dimCanvas.SetActive(false);

	auto& manager = ctx.CreateObject("TutorialManager").AddComponent<TutorialManager>();
	manager.image = HandleOf(banner);
	manager.messageField = HandleOf(message);
	manager.tutorialHand = HandleOf(hand);
	manager.CanvasTutorial = canvas.GetHandle();
	return {&manager, &hand, &dimCanvas};
}

// A step's checker on an object of its own, disabled until the manager starts it; its message from
// the data file, found under the checker's kind.
template <class C> C& Step(SceneBuildContext& ctx, TutorialManager& manager, std::string_view kind) {
	// The number is the list's size before this step is added, so names count from 0: the first is
	// Step_0_BuyStep and the last is Step_16_WaitForCustomers.
	SceneObject& o =
	    ctx.CreateObject("Step_" + std::to_string(manager.tutorials.size()) + "_" + std::string(kind));
	C& checker = o.AddComponent<C>();
	// Disabled at once because the caller fills in the checker's targets only after this function
	// returns.
	checker.SetEnabled(false);
	Tutorial step;
	// A kind without an entry in the data still gets its step, just with no text set here, so the
	// sequence keeps its length.
	if (const TutorialMessage* text = Assets<TutorialMessage>::Find(kind)) {
		step.message = text->message;
		step.bottomText = text->bottomText;
	}
	// Stored as a handle to the base type so that checkers of different classes fit in one list; C
	// must derive from TutorialStepChecker.
	step.stepChecker = HandleOf<TutorialStepChecker>(checker);
	manager.tutorials.push_back(std::move(step));
	return checker;
}

// Turns a null pointer into an empty handle, for targets that may be absent.
Handle<SceneObject> H(SceneObject* o) {
	return o ? o->GetHandle() : Handle<SceneObject>();
}

// With a second name given, that object is found first and the button is sought beneath it. If no
// child has the name, the object's own Button is returned instead. The result is null when nothing
// is found or it has no Button.
Ui::Button* ButtonNamed(SceneBuildContext& ctx, std::string_view name, std::string_view under = {}) {
	SceneObject* o = FindBuilt(ctx, under.empty() ? name : under);
	if (o && !under.empty())
		if (Transform* t = o->GetTransform().Find(name)) o = &t->GetObject();
	return o ? o->GetComponent<Ui::Button>() : nullptr;
}

Handle<Ui::Button> ButtonHandle(Ui::Button* b) {
	return b ? HandleOf(*b) : Handle<Ui::Button>();
}

// The seventeen steps in order, each wired to the station it teaches.
void BuildSteps(SceneBuildContext& ctx, const Guide& g, const TutorialLot& lot, Player& player) {
	TutorialManager& m = *g.manager;
	// Targets written as HandleOf(*...) must have been set by the lot builder, while those passed
	// through H may be null.
	Step<BuyStep>(ctx, m, "BuyStep").buyTarget = HandleOf(*lot.desk);
	auto& feed = Step<FeedCustomer>(ctx, m, "FeedCustomer");
	feed.customer = HandleOf(*lot.deskMarker);
	// This step and the next two watch the same pile, the one beside the reception desk where
	// guests' money lands.
	feed.cashLayout = HandleOf(*lot.deskPile);
	Step<CollectMoney>(ctx, m, "CollectMoney").cashLayout = HandleOf(*lot.deskPile);
	Step<CollectCash>(ctx, m, "CollectCash").cashLayout = HandleOf(*lot.deskPile);
	Step<BuyClothes>(ctx, m, "BuyClothes").box = H(lot.linenCrate);
	auto& drop = Step<DropInput>(ctx, m, "DropInput");
	drop.input = HandleOf(*lot.washerInput);
	drop.player = HandleOf(player);
	drop.camShelf = H(lot.washerCam);
	Step<GetOutput>(ctx, m, "GetOutput").output = HandleOf(*lot.washerOutput);
	auto& refill = Step<RefillTray>(ctx, m, "RefillTray");
	refill.input = HandleOf(*lot.towelShelf);
	refill.camShelf = H(lot.shelfCam);
	// The pump corner is built inactive with its zones inside it, so this step holds the key to
	// the fuel steps that follow.
	refill.parkinglotArea = H(lot.pumpCorner);
	auto& gas = Step<BuyGas>(ctx, m, "BuyGas");
	gas.camTank = H(lot.tankCam);
	gas.circle = H(lot.pumpCircle);
	gas.nozzle = H(lot.nozzle);
	auto& pump = Step<PumpIt>(ctx, m, "PumpIt");
	pump.camPump = H(lot.pumpCam);
	// Both cones in front of the tanker are handed over, in the order they were built.
	for (SceneObject* cone : lot.cones)
		pump.marketObstacles.push_back(H(cone));
	Step<ReturnFuelTruck>(ctx, m, "ReturnFuelTruck").circle = H(lot.exitCircle);
	auto& clean = Step<CleanMarket>(ctx, m, "CleanMarket");
	// Taken from the same list that is wired up below, so the target count and the number of spots
	// reporting to it agree: three spots give a count of 3.
	clean.cleanCount = static_cast<int>(lot.dirtSpots.size());
	clean.camMarket = H(lot.marketCam);
	clean.trayPurchase = H(lot.upgradePad);
	// The lot has already given each spot its own completion calls, one of which hides the spot;
	// this adds the report to the step after them.
	for (CleanableObject* spot : lot.dirtSpots)
		spot->CleaningCompleted.AddPersistentCall(HandleOf(clean), &CleanMarket::CleanDirt);
	Step<UpgradePlayer>(ctx, m, "UpgradePlayer").upgradeArea = HandleOf(lot.upgradePad->GetTransform());
	// The panel step and the buying step share this upgrade, so both follow the same purchase.
	Upgrade* hands = Assets<Upgrade>::Find("stack_capacity");
	auto& open = Step<OpenUpgradePanel>(ctx, m, "OpenUpgradePanel");
	open.upgradePanelButton = ButtonHandle(ButtonNamed(ctx, "Upgrades"));
	open.upgrade = hands;
	open.tutorialHand = HandleOf(*g.hand);
	open.canvasHandcuff = H(g.dim);
	auto& buy = Step<UpgradeCharacter>(ctx, m, "UpgradeCharacter");
	// Looked up inside the row of the same upgrade, so that another row's BuyButton is not picked.
	buy.upgradeButton = ButtonHandle(ButtonNamed(ctx, "BuyButton", "Row_stack_capacity"));
	buy.upgrade = hands;
	buy.tutorialHand = HandleOf(*g.hand);
	auto& sheets = Step<TapSheets>(ctx, m, "TapSheets");
	sheets.bedSheets = H(lot.bedSheets);
	// The trigger is on the bed itself, whose own click handler already makes it; this lets the
	// step follow the same taps.
	if (lot.bedTap) sheets.eventTriggers.push_back(HandleOf(*lot.bedTap));
	sheets.tutorialHand = HandleOf(*g.hand);
	Step<WaitForCustomers>(ctx, m, "WaitForCustomers");
}

} // namespace

// The practice lot: the first launch is walked through the site's jobs one step at a time; the
// last step closes the practice and "LevelComplete" (no score) leads on to level 1.
void BuildTutorial(SceneBuildContext& ctx) {
	BuildManagers(ctx);
	BuildCameraAndLight(ctx, {0.53f, 0.74f, 0.9f, 1});
	// The ground and the fence below are given the same 24 by 16 size and centre, so they have to
	// be changed together.
	MakeWalkable(BuildGround(ctx, {24, 16}, {}, {0.45f, 0.62f, 0.35f, 1}));
	BuildFencedLot(ctx, {24, 16}, {});
	// The lot is returned by value, but it holds pointers into the scene, so the stations it names
	// must still exist when the steps are wired.
	const TutorialLot lot = BuildTutorialLot(ctx);
	Player& player = BuildPlayer(ctx, Spawn);
	// The player has to exist first, since the camera keeps a handle to its transform.
	BuildOverheadCamera(ctx, "MainFollow", Spawn, 10).follow = HandleOf(player.GetTransform());
	BuildHud(ctx, player.GetComponent<Joystick>());
	BuildScreens(ctx, {0.0f, "OnTutorialFinished", player.GetComponent<JoystickController>()});
	const Guide guide = BuildGuide(ctx);
	// The arrow hangs on the player and the manager comes from the guide, so they can be joined
	// only once both are built.
	guide.manager->arrow = HandleOf(BuildArrow(player));
	guide.manager->cleanAreaList = {H(lot.keeper), H(lot.pumpCircle)};
	// Runs last: it needs the lot, the player, the guide, and the buttons made with the HUD and
	// screens.
	BuildSteps(ctx, guide, lot, player);
}

} // namespace Content
