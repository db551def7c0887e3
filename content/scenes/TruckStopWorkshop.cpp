/*
 * Builds a merge board under the workshop object and the HUD panel that goes with it. The tier
 * data drives the piece prefabs, the manager's templates and the panel's badge colours, so all
 * three follow the order of spawnableObjects. The slots are stored in the manager row by row
 * before the lids are built, because each lid finds its pair by index in that list. The HUD has to
 * exist beforehand, as the panel is attached to it. At run time, drops on a slot, taps on a lid's
 * badge and walking in or out of the zone reach their targets through persistent event calls set
 * up here.
 */
#include "content/scenes/TruckStopWorkshop.h"

#include <string>

#include "content/scenes/common/Screens.h"
#include "content/scenes/common/Stage.h"
#include "content/scenes/common/Stations.h"
#include "content/scenes/common/UiBuild.h"
#include "content/scenes/common/WorldUi.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Assets.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Assert.h"
#include "game/framework/UpgradeSystem/Upgrade.h"
#include "game/progression/UpgradeButton.h"
#include "game/side/MergeSystem/ButtonBuy.h"
#include "game/side/MergeSystem/Mergeable.h"
#include "game/side/MergeSystem/PieceDragger.h"
#include "game/side/MergeSystem/SaveBlock.h"
#include "game/side/MergeSystem/SaveBoard.h"
#include "game/side/MergeSystem/Slot.h"
#include "game/side/MergeSystem/SlotGraphics.h"
#include "game/side/MergeSystem/SlotManager.h"
#include "game/side/MergeSystem/SlotSpawnSetting.h"
#include "game/side/MergeSystem/SlotSpawner.h"
#include "game/side/MergeSystem/SocketBlock.h"
#include "game/world/ArcadeIdleTriggers/FilledBarTrigger.h"

namespace Content {

using namespace Engine;
using namespace TamrokGame::SlotSystem;
using TamrokGame::UpgradeSystem::Upgrade;
using TamrokGame::UpgradeSystem::UpgradeCapacity;

namespace {

// Rows times Columns gives slot indices 0 to 11, which the Lids table relies on; change either
// number and the table has to change with it.
constexpr int Rows = 3;
constexpr int Columns = 4;
// Pads are 1 wide, so this leaves a gap of 0.2 between neighbours.
constexpr float Pitch = 1.2f;
constexpr int PlaceableLayer = 9;
constexpr Color SlotColor{0.8f, 0.8f, 0.75f, 1};
constexpr Color BinColor{0.7f, 0.25f, 0.2f, 1};
constexpr Color LidColor{0.42f, 0.3f, 0.2f, 1};
constexpr Color BadgeGold{0.95f, 0.75f, 0.2f, 1};
constexpr Color PanelColor{0.13f, 0.15f, 0.2f, 0.92f};

// The front row is open from the start; each lid holds back two slots of the rows behind it.
struct Lid {
	int first; // index of its first slot; it covers this one and the next
	int price;
};
// Row 0 has z = (0 - 1) * 1.2 = -1.2, the same as here; its last slot is centred at x = 1.8, so
// the bin stands 1.5 further right.
constexpr Vec3 BinAt{3.3f, 0, -Pitch}; // beside the front row
// Each first index must leave its partner in the same row. Index 4 is row 1, column 0 and pairs
// with 5; an index such as 7 would pair the end of one row with the start of the next.
constexpr Lid Lids[] = {{4, 100}, {6, 200}, {8, 400}, {10, 800}};

// A tier's piece: a crate of the tier's size and colour on the "Placeable" layer.
Prefab TierPiece(const Spawnable& tier) {
	// Size and colour are captured by value, so building a piece later does not depend on the
	// Spawnable reference passed in here.
	return {tier.templateName, [size = tier.size, color = tier.color](SceneObject& o) {
		        // Lifted by half its size so the crate's bottom rests at the piece's origin: a
		        // size of 0.6 puts the centre at 0.3.
		        Prop(o, "Crate", {0, size / 2, 0}, Vec3{size, size, size}, PrimitiveType::Cube, color);
		        // Two percent wider than the crate so that its sides stand proud of the crate's
		        // faces instead of coinciding with them.
		        Prop(o, "Band", {0, size * 0.75f, 0}, Vec3{size * 1.02f, size * 0.12f, size * 1.02f},
		             PrimitiveType::Cube, {color.r * 0.6f, color.g * 0.6f, color.b * 0.6f, 1});
		        o.SetLayer(PlaceableLayer);
		        auto& box = o.AddComponent<BoxCollider>();
		        // The collider matches the crate alone; the band's slight overhang is left out.
		        box.center = {0, size / 2, 0};
		        box.size = Vec3{size, size, size};
		        o.AddComponent<Mergeable>();
	        }};
}

// The number of the piece a slot holds, on a pill at the slot's front edge.
void BuildSlotNumber(SceneBuildContext& ctx, Slot& slot) {
	Ui::Image& pill = BuildWorldBar(ctx, "Number", slot.GetTransform(), {0, 0.08f, -0.6f}, {0.6f, 0.42f},
	                                {0.15f, 0.17f, 0.2f, 1});
	pill.SetFillAmount(1.0f);
	Ui::Text& label = BuildWorldLabel(ctx, pill, "");
	label.raycastTarget = false;
	auto& graphics = slot.GetObject().AddComponent<SlotGraphics>();
	// The handle is that of the pill's parent, so it covers the background and the number
	// together, while levelTexts points at the number alone.
	graphics.texts = {pill.GetTransform().Parent()->GetObject().GetHandle()};
	graphics.levelTexts = {HandleOf(label)};
}

// The bin is an ordinary slot with another colour, label and drop handler. Its caller decides
// whether the result joins the manager's list.
Slot& BuildSlot(SceneBuildContext& ctx, SceneObject& board, const SlotSpawnSetting& tiers, std::string name,
                Vec3 local, bool bin = false) {
	SceneObject& o = Child(board, std::move(name), local);
	Prop(o, "Pad", {0, 0.02f, 0}, {1, 0.04f, 1}, PrimitiveType::Cube, bin ? BinColor : SlotColor);
	auto& box = o.AddComponent<BoxCollider>();
	box.size = {1, 0.1f, 1};
	Slot& slot = o.AddComponent<Slot>();
	// A plain pointer, not a copy: the tier settings must outlive the slot.
	slot.setting = &tiers;
	// The pad's top is at 0.02 + 0.02 = 0.04, so this reference point sits just above it.
	slot.refTransform = HandleOf(Child(o, "Ref", {0, 0.05f, 0}).GetTransform());
	// The drop handler is the one behavioural difference set here: a normal slot places the piece,
	// the bin removes it.
	slot.OnDrop.AddPersistent(HandleOf(slot), bin ? &Slot::Remove : &Slot::Place);
	if (bin) {
		Ui::Image& plate =
		    BuildWorldBar(ctx, "BinLabel", o.GetTransform(), {0, 0.08f, -0.6f}, {0.8f, 0.42f}, BinColor);
		plate.SetFillAmount(1.0f);
		BuildWorldLabel(ctx, plate, "Bin").raycastTarget = false;
	} else {
		BuildSlotNumber(ctx, slot);
	}
	return slot;
}

// A wooden lid over two slots with its price badge; tapping the badge buys it.
void BuildLid(SceneBuildContext& ctx, SceneObject& board, const Lid& lid, SlotManager& manager, int n) {
	// The manager's slots must be filled before this runs, and first + 1 must be a valid index.
	// The last lid, with first = 10, uses slots 10 and 11.
	Slot& a = *manager.slots[static_cast<size_t>(lid.first)].Get();
	Slot& b = *manager.slots[static_cast<size_t>(lid.first + 1)].Get();
	// Both positions are local to the board, which is also the lid's parent, so the midpoint can
	// be used directly. For slots 4 and 5, x is (-1.8 - 0.6) / 2 = -1.2.
	const Vec3 centre = (a.GetTransform().LocalPosition() + b.GetTransform().LocalPosition()) * 0.5f;
	SceneObject& o = Child(board, "SocketBlock_" + std::to_string(n), centre);
	// The two pads together span 1.2 + 1 = 2.2; the lid is 2.25 wide, so it covers them with a
	// small margin at each end.
	Prop(o, "Lid", {0, 0.2f, 0}, {Pitch + 1.05f, 0.3f, 1.05f}, PrimitiveType::Cube, LidColor);
	Ui::Image& badge = BuildWorldBar(ctx, "Badge", o.GetTransform(), {0, 0.9f, 0}, {1.8f, 0.7f}, BadgeGold);
	badge.SetFillAmount(1.0f);
	// The badge carries the button, so it takes the pointer hit; the label on top of it is
	// switched off as a target to keep out of the way.
	badge.raycastTarget = true;
	Ui::Text& label = BuildWorldLabel(ctx, badge, SocketBlock::PriceLabel(lid.price), SpriteAtlas::Lock);
	label.raycastTarget = false;
	auto& block = o.AddComponent<SocketBlock>();
	block.slots = {HandleOf(a), HandleOf(b)};
	SceneObject& canvas = badge.GetTransform().Parent()->GetObject();
	canvas.AddComponent<Ui::GraphicRaycaster>(); // tapped where it floats
	block.ui = canvas.GetHandle();
	block.price = lid.price;
	block.priceText = HandleOf(label);
	block.priceTextColor = label.color;
	badge.GetObject().AddComponent<Ui::Button>().onClick.AddPersistentCall(HandleOf(block),
	                                                                       &SocketBlock::Buy);
	o.AddComponent<SaveBlock>().block = HandleOf(block);
}

// The HUD panel shown while the player is in the workshop: the badge with the tier new pieces come
// at, a hint, and the worker upgrade's buy button, capped by the board's free slots.
SceneObject& BuildWorkshopPanel(SceneBuildContext& ctx, Upgrade& worker, UpgradeCapacity* slots,
                                const SlotSpawnSetting& tiers) {
	// Dereferenced without a check, so the HUD must be built before the workshop.
	SceneObject& hud = *FindBuilt(ctx, "Hud");
	Ui::Image& panel =
	    BuildImage(ctx, "WorkshopPanel", hud.GetTransform(), {{0.5f, 0}, {0.5f, 0}, {0, 360}, {980, 250}},
	               PanelColor, std::string(SpriteAtlas::RoundedBox));
	Transform& p = panel.GetTransform();
	Ui::Image& tier = BuildImage(ctx, "Tier", p, {{0, 0.5f}, {0, 0.5f}, {110, 18}, {130, 130}},
	                             Color::White(), std::string(SpriteAtlas::RoundedBox));
	tier.raycastTarget = false;
	Ui::Text& level = BuildText(ctx, "TierLevel", p, {{0, 0.5f}, {0, 0.5f}, {110, -80}, {180, 56}}, "lvl1",
	                            44, Color::White());
	level.raycastTarget = false;
	BuildText(ctx, "Hint", p, {{0, 0.5f}, {0, 0.5f}, {400, 0}, {400, 200}},
	          "New crate\nDrag two alike\nto merge them", 40, Color::White())
	    .raycastTarget = false;
	UpgradeButton& buy = BuildBuyButton(ctx, p, worker, {{1, 0.5f}, {1, 0.5f}, {-160, 0}, {260, 140}}, false);
	buy.capacity = slots;
	auto& badge = panel.GetObject().AddComponent<ButtonBuy>();
	badge.upgrade = &worker;
	badge.levelText = HandleOf(level);
	badge.renderImage = HandleOf(tier);
	// One entry per tier in the tiers' own order, so an index here means the same tier as in the
	// manager's playerTemplates. The sprite stays the same and the colour tells tiers apart.
	for (const Spawnable& t : tiers.spawnableObjects)
		badge.renderPerLevel.push_back({std::string(SpriteAtlas::RoundedBox), t.color});
	// Starts hidden; the zone's enter event turns it on.
	panel.GetObject().SetActive(false);
	return panel.GetObject();
}

// Walking into the workshop shows its panel; walking out hides it.
void BuildWorkshopZone(SceneObject& workshop, SceneObject& panel) {
	// With the 8 by 8 box below, the zone reaches from -4 to 4 in x and from -4.8 to 3.2 in z,
	// which takes in the whole board and the bin, whose far edge is at 3.8.
	SceneObject& zone = Child(workshop, "WorkshopZone", {0, 0, -0.8f});
	auto& box = zone.AddComponent<BoxCollider>();
	box.isTrigger = true;
	box.center = {0, 0.5f, 0};
	box.size = {8, 1, 8};
	auto& bar = zone.AddComponent<FilledBarTrigger>();
	bar.OnZoneEnter.AddPersistent(panel.GetHandle(), &SceneObject::SetActive, true);
	bar.OnZoneExit.AddPersistent(panel.GetHandle(), &SceneObject::SetActive, false);
}

} // namespace

void BuildTruckStopMergeBoard(SceneBuildContext& ctx, SceneObject& workshop) {
	auto* tiers = Assets<SlotSpawnSetting>::Find("workshop");
	auto* worker = Assets<Upgrade>::Find("merge_player");
	// Checked before any child is created, so a missing asset leaves the workshop object
	// untouched.
	CHECK_OR_RETURN(tiers && worker, "Workshop: the merge tiers or the worker upgrade are missing");
	// Comes before the loop that copies each tier's piece into playerTemplates.
	tiers->MakePieces([](const Spawnable& tier, int) { return TierPiece(tier); });
	Physics::SetLayerName(PlaceableLayer, PieceDragger::PlaceableLayer);
	SceneObject& board = Child(workshop, "MergeBoard", {0, 0.1f, 0});
	auto& manager = board.AddComponent<SlotManager>();
	manager.playerUpgrade = worker;
	manager.playerCapacity = Assets<UpgradeCapacity>::Find("merge_slots");
	SceneObject& pieces = Child(board, "Pieces", {});
	pieces.AddComponent<SlotSpawner>();
	manager.parent = HandleOf(pieces.GetTransform());
	manager.levelsToSpawnBetterPlayer = {2, 4, 8, 16};
	for (const Spawnable& tier : tiers->spawnableObjects)
		manager.playerTemplates.push_back(tier.piece);
	for (int r = 0; r < Rows; ++r)
		for (int c = 0; c < Columns; ++c) {
			// Centres the grid on the board: columns fall at x = -1.8, -0.6, 0.6 and 1.8, rows at
			// z = -1.2, 0 and 1.2.
			const Vec3 at{(static_cast<float>(c) - 1.5f) * Pitch, 0, (static_cast<float>(r) - 1.0f) * Pitch};
			// The push order sets the index, while names count from 1: row 1, column 2 is index 6
			// but is called Slot_7.
			manager.slots.push_back(
			    HandleOf(BuildSlot(ctx, board, *tiers, "Slot_" + std::to_string(r * Columns + c + 1), at)));
		}
	// The returned slot is not pushed to the manager's list, so the bin does not shift the indices
	// the lids use.
	BuildSlot(ctx, board, *tiers, "Bin", BinAt, true);
	board.AddComponent<SaveBoard>().board = HandleOf(manager);
	int n = 0;
	for (const Lid& lid : Lids)
		BuildLid(ctx, board, lid, manager, ++n);
	board.AddComponent<PieceDragger>();
	BuildWorkshopZone(workshop, BuildWorkshopPanel(ctx, *worker, manager.playerCapacity, *tiers));
}

} // namespace Content
