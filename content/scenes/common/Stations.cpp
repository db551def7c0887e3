/*
 * Assembles the interactive pieces of a site: the player, money piles, cleaning zones, trays,
 * crates and machines. Each builder creates an object, gives it a collider and a primitive look
 * where it needs them, adds the game component and connects it to its partners by handle. Visible
 * shapes are mostly scaled children, so that their scale does not reach the colliders, grids and
 * components beside them. Parts come before what joins them: trays exist before BuildMachine and
 * BuildTrayZones take them, and KeepMoneyPiles and FindBuilt search the scene as it stands when
 * they are called. Prefabs hold functions that run later, so they capture values and handles.
 */
#include "content/scenes/common/Stations.h"

#include <functional>

#include "content/scenes/common/Effects.h"
#include "content/scenes/common/Guidance.h"
#include "content/scenes/common/Stage.h"
#include "content/scenes/common/StoreLooks.h"
#include "content/scenes/common/UiBuild.h"
#include "content/scenes/common/WorldUi.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Assets.h"
#include "engine/input/Joystick.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "game/framework/LayoutSystem/Layout3D.h"
#include "game/framework/LayoutSystem/LayoutGroup3D.h"
#include "game/framework/UpgradeSystem/Upgrade.h"
#include "game/guests/CleanObjectTrigger.h"
#include "game/guests/CleanableObject.h"
#include "game/presentation/Motion/LookAtCamera.h"
#include "game/progression/SkillSpeedUpgrade.h"
#include "game/progression/StackCapacityUpgrade.h"
#include "game/world/ArcadeIdleTriggers/Crate.h"
#include "game/world/ArcadeIdleTriggers/TrayInputTrigger.h"
#include "game/world/ArcadeIdleTriggers/TrayOutputTrigger.h"
#include "game/world/Cash.h"
#include "game/world/CashSpawner.h"
#include "game/world/Hanger.h"
#include "game/world/JoystickContoller/JoystickController.h"
#include "game/world/MachineSystem/ChefMachine.h"
#include "game/world/MachineSystem/HayMachine.h"
#include "game/world/MachineSystem/LaundryMachine.h"
#include "game/world/MachineSystem/SewingMachine.h"
#include "game/world/MachineSystem/Stand.h"
#include "game/world/MachineSystem/Tray.h"
#include "game/world/MoneyLayoutSaver.h"
#include "game/world/Player.h"
#include "game/world/StorageSystem/Renderers/BackpackRenderer.h"
#include "game/world/StorageSystem/StackpackSaver.h"

namespace Content {

using namespace Engine;
using TamrokGame::LayoutSystem::Layout3D;
using TamrokGame::LayoutSystem::LayoutAxis3D;
using TamrokGame::LayoutSystem::LayoutGroup3D;
using TamrokGame::LayoutSystem::LayoutStyle;
using TamrokGame::UpgradeSystem::Upgrade;

namespace {

constexpr Color CleanYellow{0.98f, 0.8f, 0.25f, 1};

// The bag's HUD, bottom left: "total / capacity" over one count pop-up per item kind, each named
// after its kind so the renderer finds it.
void BuildBagPanel(SceneBuildContext& ctx, Backpack& bag) {
	SceneObject& canvas = BuildCanvas(ctx, "BagCanvas", 5);
	Transform& root = canvas.GetTransform();
	// The last pair puts the pivot in the panel's lower left corner, so the offset (40, 420) is
	// where that corner lies, measured from the corner of the screen.
	SceneObject& panel = BuildRect(ctx, "BagPanel", root, {{0, 0}, {0, 0}, {40, 420}, {260, 640}, {0, 0}});
	auto& renderer = panel.AddComponent<BackpackRenderer>();
	renderer.backpack = HandleOf(bag);
	// A labelled pill, so the count reads as the bag's and not as something lying on the ground.
	Ui::Image& back = BuildImage(ctx, "BagPill", panel.GetTransform(), {{0, 1}, {1, 1}, {0, -40}, {0, 80}},
	                             {0.1f, 0.12f, 0.16f, 0.75f}, std::string(SpriteAtlas::RoundedBox));
	back.raycastTarget = false;
	BuildText(ctx, "BagLabel", back.GetTransform(), {{0, 0}, {0.4f, 1}, {0, 0}, {0, 0}}, "BAG", 30,
	          {0.8f, 0.82f, 0.86f, 1});
	// The text is a first value that matches the bag's starting capacity of 10 in BuildPlayer; the
	// renderer holds the handle to change it.
	renderer.capacityText =
	    HandleOf(BuildText(ctx, "BagCapacity", back.GetTransform(), {{0.35f, 0}, {1, 1}, {0, 0}, {0, 0}},
	                       "0 / 10", 40, Color::White()));
	// Pop-ups are 56 high and 62 apart, which leaves 6 between them: the first three kinds sit at
	// -100, -162 and -224. The panel is 640 high, so a long list of kinds would run out of its
	// lower end.
	float y = -100;
	for (const ResourceSO* kind : Assets<ResourceSO>::All()) {
		Ui::Image& pill =
		    BuildImage(ctx, "Popup_" + kind->id, panel.GetTransform(), {{0, 1}, {1, 1}, {0, y}, {0, 56}},
		               {0.1f, 0.12f, 0.16f, 0.75f}, std::string(SpriteAtlas::RoundedBox));
		pill.raycastTarget = false;
		BuildText(ctx, "Count", pill.GetTransform(), FullRect(), "0", 36, kind->color);
		renderer.itemPopups.push_back(pill.Object().GetHandle());
		y -= 62;
	}
}

// A note's look and value; `Cash` takes its income upgrade from the game's data.
Cash& AddNote(SceneObject& o, float money) {
	// The cube's flattening scale goes on this child, so the note itself stays unscaled and
	// NotePrefab can size its trigger in metres. It uses the CreateObject without a build context
	// because notes are made by prefabs after the scene is built.
	SceneObject& look = CreateObject("Look", &o.GetTransform());
	look.GetTransform().SetLocalScale({0.5f, 0.06f, 0.3f});
	AddPrimitive(look, PrimitiveType::Cube, {0.35f, 0.75f, 0.35f, 1});
	auto& cash = o.AddComponent<Cash>();
	cash.money = money;
	cash.incomeUpgrade = Assets<Upgrade>::Find("income");
	return cash;
}

// The note a paying zone throws from the player: it starts inside the player, so it has no contact
// shape and cannot be picked up on the way.
Prefab PayingNotePrefab() {
	return {"Cash", [](SceneObject& o) { AddNote(o, 1).isCollectable = false; }};
}

} // namespace

// Wires the player from the inside out: body, stack and bag first, then the mover and the Player
// that refer to them, then savers and looks, which take the finished player. The starting
// capacities here are 10 for the bag and 3 for the stack.
Player& BuildPlayer(SceneBuildContext& ctx, Vec3 spawn) {
	SceneObject& p = ctx.CreateObject("Player", spawn);
	p.SetTag(std::string(Player::PlayerTag));
	auto& body = p.AddComponent<Rigidbody>();
	body.useGravity = false;
	// With gravity off and Y frozen the player keeps the height it was spawned at, and contacts
	// cannot tip or spin it. Turning it is left to code that sets the rotation.
	body.constraints = RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionY;
	auto& capsule = p.AddComponent<CapsuleCollider>();
	capsule.center = {0, 1, 0};
	capsule.radius = 0.4f;
	// Carried items pile up from here along Y, starting at chest height and a little in front of
	// the body.
	SceneObject& base = ctx.CreateObject("StackBase", {0, 1.0f, 0.55f}, &p.GetTransform());
	auto& layout = base.AddComponent<Layout3D>();
	layout.axis = LayoutAxis3D::Y;
	// A child of its own because the player's object already carries PlayerTag, and this shape has
	// to be told apart by StackpackTag. As a trigger it reports contacts without pushing anything.
	SceneObject& contact = ctx.CreateObject("StackContact", &p.GetTransform());
	contact.SetTag(std::string(Player::StackpackTag));
	auto& shape = contact.AddComponent<BoxCollider>();
	shape.isTrigger = true;
	shape.center = {0, 1, 0.5f};

	auto& bag = p.AddComponent<Backpack>();
	bag.capacity = 10;
	auto& stack = p.AddComponent<Stackpack>();
	// The same 3 is given to StackCapacityUpgrade below as startCapacity; change the two together.
	stack.capacity = 3;
	stack.layout = HandleOf(layout);
	auto& stick = p.AddComponent<Joystick>();
	auto& mover = p.AddComponent<JoystickController>();
	mover.stick = HandleOf(stick);
	mover.speed = 5.0f;
	mover.maxSpeed = 7.0f;
	mover.speedUpgrade = Assets<Upgrade>::Find("player_speed");
	auto& player = p.AddComponent<Player>();
	player.backpack = HandleOf(bag);
	player.stackpack = HandleOf(stack);
	player.joystickController = HandleOf(mover);
	player.stackCapacityUpgrade = Assets<Upgrade>::Find("stack_capacity");
	player.bagCapacityUpgrade = Assets<Upgrade>::Find("bag_capacity");
	player.cashTemplate = PayingNotePrefab();
	// The mover and the player refer to each other, so this half of the link has to wait until the
	// Player component exists.
	mover.player = HandleOf(player);
	// The mower rides in front of the player; the "reach level" notice floats over the head.
	player.grassCutterPoint =
	    HandleOf(ctx.CreateObject("GrassCutterPoint", {0, 0, 0.5f}, &p.GetTransform()).GetTransform());
	Ui::Image& notice = BuildWorldBar(ctx, "NeededLevelPopup", p.GetTransform(), {0, 2.8f, 0}, {3.4f, 0.5f},
	                                  {0.85f, 0.25f, 0.2f, 1});
	// The bar serves as a plain red plate here, not as a progress display, so it is filled
	// completely and stays that way.
	notice.SetFillAmount(1.0f);
	player.neededLevelDescriptionText = HandleOf(BuildWorldLabel(ctx, notice, "", SpriteAtlas::Lock));
	// The bar's parent is the canvas that holds both plate and text, so turning it to the camera
	// or hiding it acts on the whole notice.
	SceneObject& noticeCanvas = notice.GetTransform().Parent()->GetObject();
	noticeCanvas.AddComponent<LookAtCamera>(); // the player turns as it walks; its notice must not
	player.neededLevelPopup = noticeCanvas.GetHandle();
	// Hidden until the player reaches something above its level; Player has the handle to switch
	// it on.
	noticeCanvas.SetActive(false);
	auto& hands = p.AddComponent<StackCapacityUpgrade>();
	hands.startCapacity = 3;
	hands.stackpack = HandleOf(stack);
	hands.upgrade = Assets<Upgrade>::Find("stack_capacity");
	p.AddComponent<SkillSpeedUpgrade>().upgrade = Assets<Upgrade>::Find("skill_speed");

	// What the player carries survives a relaunch: the bag's counts and the stack's pile.
	const std::vector<ResourceSO*> kinds = Assets<ResourceSO>::All();
	// Both savers see their storage through the Storage base class, hence the casts. They get the
	// full list of resource kinds, so a kind added to the assets is covered without a change here.
	auto& bagSaver = p.AddComponent<StorageSaver>();
	bagSaver.storage = HandleCast<Storage>(HandleOf(bag));
	bagSaver.possibleResources.assign(kinds.begin(), kinds.end());
	auto& stackSaver = p.AddComponent<StackpackSaver>();
	stackSaver.storage = HandleCast<Storage>(HandleOf(stack));
	stackSaver.possibleResources.assign(kinds.begin(), kinds.end());
	BuildBagPanel(ctx, bag);
	DressPlayer(ctx, player); // the equipped skin and pet, on the body the ragdoll topples
	BuildPlayerRagdoll(ctx, player);
	BuildConfetti(ctx, player);
	BuildStepDust(ctx, mover);
	BuildCaughtLook(ctx, player);
	return player;
}

// Walks the scene as it is now and gives the pile of each CashSpawner a saver. Call it after the
// spawners are built and their layoutGroup3D is set, since later ones are not picked up.
void KeepMoneyPiles(SceneBuildContext& ctx) {
	// A std::function so that the lambda can call itself for the children. Capturing by reference
	// is enough because it is not used after this function returns.
	std::function<void(Transform&)> visit = [&](Transform& t) {
		// A spawner without a pile is skipped, and so is a pile that already has a saver. Two
		// spawners sharing a pile, or a second call, therefore add nothing; the pile keeps the
		// cash template of the spawner visited first.
		if (auto* spawner = t.GetObject().GetComponent<CashSpawner>())
			if (auto* pile = spawner->layoutGroup3D.Get();
			    pile && !pile->GetObject().GetComponent<MoneyLayoutSaver>()) {
				auto& saver = pile->GetObject().AddComponent<MoneyLayoutSaver>();
				saver.layoutGroup = spawner->layoutGroup3D;
				saver.cashTemplate = spawner->cashTemplate;
			}
		for (Transform* c : t.Children())
			visit(*c);
	};
	for (SceneObject* root : ctx.GetScene().RootObjects())
		visit(root->GetTransform());
}

LayoutGroup3D& BuildMoneyTable(SceneBuildContext& ctx, SceneObject& pile, int columns, int rows) {
	// The space one note takes, slightly more than the 0.5 by 0.06 by 0.3 look made in AddNote, so
	// neighbours do not touch.
	constexpr Vec3 note{0.55f, 0.07f, 0.33f};
	constexpr float tableHeight = 0.5f;
	// With 4 columns and 3 rows the grid is 2.2 by 0.99 and the table 2.45 by 1.19. The first
	// note's centre then lies at x = (0.55 - 2.2) / 2 = -0.825 and the fourth at -0.825 + 3 × 0.55
	// = 0.825, even about the middle.
	const Vec3 grid{note.x * static_cast<float>(columns), 0, note.z * static_cast<float>(rows)};
	// Its centre is at half its height, which puts the foot at the pile's own level and the top at
	// 0.5.
	SceneObject& table = ctx.CreateObject("Table", {0, tableHeight / 2, 0}, &pile.GetTransform());
	table.GetTransform().SetLocalScale({grid.x + 0.25f, tableHeight, grid.z + 0.2f});
	AddPrimitive(table, PrimitiveType::Cube, {0.55f, 0.4f, 0.25f, 1});
	// The first note's centre: the grid spans the table top around the pile's middle.
	return BuildGrid(pile, "Notes", {(note.x - grid.x) / 2, tableHeight + 0.02f, (note.z - grid.z) / 2}, note,
	                 columns, rows);
}

// Makes the given object the place where `cleanable` is cleaned. `box` is the size of the trigger,
// `marker` that of the floor mark, and `barAt` and `bar` place and size the progress bar relative
// to the zone.
CleanObjectTrigger& BuildCleanZone(SceneBuildContext& ctx, SceneObject& zoneObject,
                                   CleanableObject& cleanable, Vec3 box, float marker, Vec3 barAt, Vec2 bar) {
	auto& shape = zoneObject.AddComponent<BoxCollider>();
	shape.isTrigger = true;
	shape.size = box;
	auto& zone = zoneObject.AddComponent<CleanObjectTrigger>();
	zone.cleanableObject = HandleOf(cleanable);
	zone.isPlayerMobActive = true;
	zone.interactionCanvas =
	    HandleOf(BuildFloorMarker(ctx, zoneObject.GetTransform(), {}, marker, CleanYellow).GetTransform());
	zone.interactionCanvasScale = Vec3::One();
	zone.image = HandleOf(BuildWorldBar(ctx, "CleanBar", zoneObject.GetTransform(), barAt, bar, CleanYellow));
	// The link goes both ways: the zone knows what it cleans and the object knows its zone. One
	// object can hold one zone, so a second call for it replaces the first link.
	cleanable.cleanObjectTrigger = HandleOf(zone);
	return zone;
}

// `local` is the place of the grid's origin inside the parent and `element` the spacing of its
// cells. The grid runs `columns` along X and then `rows` along Z.
LayoutGroup3D& BuildGrid(SceneObject& parent, std::string name, Vec3 local, Vec3 element, int columns,
                         int rows) {
	SceneObject& o = Child(parent, std::move(name), local);
	auto& layout = o.AddComponent<LayoutGroup3D>();
	layout.Style = LayoutStyle::Euclidean;
	layout.LayoutAxis = LayoutAxis3D::X;
	layout.GridConstraintCount = columns;
	layout.SecondaryLayoutAxis = LayoutAxis3D::Z;
	layout.SecondaryConstraintCount = rows;
	layout.ElementDimensions = element;
	return layout;
}

SceneObject& BuildZone(SceneBuildContext& ctx, std::string name, Vec3 at, Color color, Transform* parent) {
	SceneObject& z = ctx.CreateObject(std::move(name), at, parent);
	auto& box = z.AddComponent<BoxCollider>();
	box.isTrigger = true;
	box.size = {2, 0.2f, 2};
	// The tile is a child so that its scale leaves the 2 by 2 trigger alone, and it is raised by
	// 0.02 so that it does not coincide with the ground's surface.
	SceneObject& tile = ctx.CreateObject("Tile", {0, 0.02f, 0}, &z.GetTransform());
	tile.GetTransform().SetLocalScale({0.2f, 1, 0.2f}); // the 10 m plane made 2 m
	AddPrimitive(tile, PrimitiveType::Plane, color);
	return z;
}

// T can be any component with `layout`, `capacity` and `filters` fields. The tray stands on a
// table whose top is at 0.7, with the slots' origin 0.1 above it, in a grid of 3 by 2 cells.
template <class T>
T& BuildTray(SceneBuildContext& ctx, std::string name, Vec3 at, int capacity,
             std::vector<const ResourceSO*> filters, Transform* parent) {
	SceneObject& t = ctx.CreateObject(std::move(name), at, parent);
	SceneObject& table = ctx.CreateObject("Table", {0, 0.35f, 0}, &t.GetTransform());
	table.GetTransform().SetLocalScale({1.6f, 0.7f, 1.2f});
	AddPrimitive(table, PrimitiveType::Cube, {0.55f, 0.4f, 0.28f, 1});
	SceneObject& slots = ctx.CreateObject("Slots", {-0.5f, 0.8f, -0.35f}, &t.GetTransform());
	auto& group = slots.AddComponent<LayoutGroup3D>();
	group.Style = LayoutStyle::Euclidean;
	group.GridConstraintCount = 3;
	group.SecondaryConstraintCount = 2;
	group.SecondaryLayoutAxis = LayoutAxis3D::Z;
	group.ElementDimensions = {0.45f, 0.2f, 0.5f};
	// Solid, with the table's footprint of 1.6 by 1.2, so bodies go round it. It sits on the
	// unscaled tray object, so the numbers are metres as long as no parent is scaled.
	t.AddComponent<BoxCollider>().size = {1.6f, 1.0f, 1.2f};
	auto& tray = t.AddComponent<T>();
	tray.layout = HandleOf(group);
	tray.capacity = capacity;
	tray.filters = std::move(filters);
	return tray;
}

// The template's body is in this source file, so other files can link just the types instantiated
// here. A new kind of tray needs its own line.
template Tray& BuildTray<Tray>(SceneBuildContext&, std::string, Vec3, int, std::vector<const ResourceSO*>,
                               Transform*);
template Hanger& BuildTray<Hanger>(SceneBuildContext&, std::string, Vec3, int, std::vector<const ResourceSO*>,
                                   Transform*);
template Stand& BuildTray<Stand>(SceneBuildContext&, std::string, Vec3, int, std::vector<const ResourceSO*>,
                                 Transform*);

SceneObject& BuildCrate(SceneBuildContext& ctx, std::string name, Vec3 at, const ResourceSO* kind,
                        Transform* parent) {
	SceneObject& z = BuildZone(ctx, std::move(name), at, {0.85f, 0.7f, 0.35f, 1}, parent);
	// The zone reaches 1 m from its centre and this box runs from z = 1.0 to 1.8, so it stands
	// right behind the tile without covering it.
	SceneObject& box = ctx.CreateObject("CrateBox", {0, 0.4f, 1.4f}, &z.GetTransform());
	box.GetTransform().SetLocalScale({1.2f, 0.8f, 0.8f});
	AddPrimitive(box, PrimitiveType::Cube, {0.62f, 0.45f, 0.25f, 1});
	z.AddComponent<Crate>().resourceSO = kind;
	return z;
}

// A note that can be picked up: unlike the paying note it has a trigger shape, and it leaves
// isCollectable as Cash sets it.
Prefab NotePrefab(float money) {
	return {"Cash", [money](SceneObject& o) {
		        auto& shape = o.AddComponent<BoxCollider>();
		        shape.isTrigger = true;
		        shape.size = {0.5f, 0.1f, 0.3f};
		        Cash& cash = AddNote(o, money);
		        // The pop-up asks the note for Value() when it is collected, not for the captured
		        // `money`, so it shows what the note is worth at that moment.
		        cash.onMoneyCollected.AddPersistentFn(o.GetHandle(), [h = HandleOf(cash)] {
			        if (const Cash* c = h.Get()) ShowMoneyPopup(c->Value(), c->GetTransform().Position());
		        });
	        }};
}

// Searches depth first, testing an object before its children, and returns the first exact match
// or null. Names such as "Table" and "Tile" are used again and again by the builders here, so look
// for a name that occurs once.
SceneObject* FindBuilt(SceneBuildContext& ctx, std::string_view name) {
	std::function<SceneObject*(Transform&)> find = [&](Transform& t) -> SceneObject* {
		if (t.GetObject().Name() == name) return &t.GetObject();
		for (Transform* c : t.Children())
			if (SceneObject* o = find(*c)) return o;
		return nullptr;
	};
	for (SceneObject* root : ctx.GetScene().RootObjects())
		if (SceneObject* o = find(root->GetTransform())) return o;
	return nullptr;
}

void BuildTrayZones(SceneBuildContext& ctx, Tray& input, Tray& output, Transform* parent) {
	// In front of each tray in world terms, whatever the parent's place.
	SceneObject& in = BuildZone(ctx, input.GetObject().Name() + "Zone", {}, {0.3f, 0.55f, 0.95f, 1}, parent);
	// The tray's collider reaches 0.6 m forward and the zone 1 m from its centre, so a distance of
	// 1.6 puts the zone's edge right at the table. Setting the world position after creation
	// overrides the empty local one.
	in.GetTransform().SetPosition(input.GetTransform().Position() + Vec3{0, 0, -1.6f});
	in.AddComponent<TrayInputTrigger>().tray = HandleOf(input);
	SceneObject& out =
	    BuildZone(ctx, output.GetObject().Name() + "Zone", {}, {0.95f, 0.65f, 0.2f, 1}, parent);
	out.GetTransform().SetPosition(output.GetTransform().Position() + Vec3{0, 0, -1.6f});
	out.AddComponent<TrayOutputTrigger>().tray = HandleOf(output);
}

// M can be any component with `inputs` and `outputs` lists of tray handles. The trays are built
// and placed separately by the caller and may stand anywhere; the machine just refers to them.
template <class M>
M& BuildMachine(SceneBuildContext& ctx, std::string name, Vec3 at, Tray& input, Tray& output,
                Transform* parent) {
	SceneObject& m = ctx.CreateObject(std::move(name), at, parent);
	SceneObject& shell = ctx.CreateObject("Shell", {0, 0.8f, 0}, &m.GetTransform());
	shell.GetTransform().SetLocalScale({1.4f, 1.6f, 1.4f});
	AddPrimitive(shell, PrimitiveType::Cube, {0.85f, 0.88f, 0.92f, 1});
	// The shell's front face is at z = -0.7, so a centre at -0.71 lets the window show through it
	// on the side where BuildTrayZones puts the zones.
	SceneObject& window = ctx.CreateObject("Window", {0, 0.9f, -0.71f}, &m.GetTransform());
	window.GetTransform().SetLocalScale({0.7f, 0.7f, 0.05f});
	AddPrimitive(window, PrimitiveType::Cylinder, {0.3f, 0.5f, 0.75f, 1});
	m.AddComponent<BoxCollider>().size = {1.4f, 1.6f, 1.4f};
	M& machine = m.AddComponent<M>();
	// Both lists are replaced by one tray each. For a machine with more trays, add their handles
	// after this function returns.
	machine.inputs = {HandleOf(input)};
	machine.outputs = {HandleOf(output)};
	return machine;
}

// As with the trays, a further machine type has to be instantiated here before other files can
// link against it.
template LaundryMachine& BuildMachine<LaundryMachine>(SceneBuildContext&, std::string, Vec3, Tray&, Tray&,
                                                      Transform*);
template HayMachine& BuildMachine<HayMachine>(SceneBuildContext&, std::string, Vec3, Tray&, Tray&,
                                              Transform*);
template ChefMachine& BuildMachine<ChefMachine>(SceneBuildContext&, std::string, Vec3, Tray&, Tray&,
                                                Transform*);
template SewingMachine& BuildMachine<SewingMachine>(SceneBuildContext&, std::string, Vec3, Tray&, Tray&,
                                                    Transform*);

} // namespace Content
