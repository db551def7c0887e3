/*
 * Builds the workers a player can hire and the two timed offers. For a staff asset whose station
 * is on the site, it makes a hire zone, an idle point and a worker, and joins them by an event
 * name: the zone holds the name, and an EventAction on the worker listens for it and calls
 * Staff::Activate. Role-specific parts are added last, on top of what the shared steps left on the
 * worker. Stations are found by name, so they must be built before the staff. The offers use the
 * same kind of zone, but start hidden and are handed to an activator with their timings and
 * places.
 */
#include "content/scenes/TrailerParkStaff.h"

#include <string>

#include "content/graphs/StaffGraphs.h"
#include "content/scenes/common/Stage.h"
#include "content/scenes/common/Stations.h"
#include "content/scenes/common/WorldUi.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Assets.h"
#include "engine/graph/GraphLibrary.h"
#include "engine/graph/GraphOwner.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/framework/EventAction.h"
#include "game/framework/LayoutSystem/Layout3D.h"
#include "game/framework/UpgradeSystem/Upgrade.h"
#include "game/guests/BathSystem/Bathroom.h"
#include "game/guests/BathSystem/BathroomCleaner.h"
#include "game/guests/CafeteriaSystem/CafeteriaCleaner.h"
#include "game/guests/Cleaner.h"
#include "game/guests/Staff/Chef.h"
#include "game/guests/Staff/Janitor.h"
#include "game/guests/Staff/Staff.h"
#include "game/guests/Staff/StaffSO.h"
#include "game/progression/Ads/RVArea.h"
#include "game/progression/Ads/RVAreaActivator.h"
#include "game/progression/Ads/RVEventAction.h"
#include "game/progression/Ads/RVTimerSO.h"
#include "game/progression/SkillSpeedUpgrade.h"
#include "game/progression/SpeedUpgrade.h"
#include "game/world/JoystickContoller/JoystickController.h"
#include "game/world/ResourceSystem/ResourceSO.h"
#include "game/world/SpeedSystem/Speeder.h"
#include "game/world/StorageSystem/Stackpack.h"

namespace Content {

using namespace Engine;
using TamrokGame::UpgradeSystem::Upgrade;

namespace {
constexpr Vec3 StaffRoomAt{11, 0, 8.5f}; // behind Area_StaffRoom's pay zone
constexpr float ZoneSpacing = 2.6f;
constexpr Color FloorGrey{0.72f, 0.7f, 0.66f, 1};
constexpr Color HireBlue{0.35f, 0.6f, 0.95f, 1};
constexpr Color StaffGreen{0.25f, 0.7f, 0.35f, 1};
constexpr Color OfferGold{0.98f, 0.78f, 0.22f, 1};
constexpr Color OfferCyan{0.3f, 0.85f, 0.95f, 1};
// Shared by the walking agent, the graph's blackboard and the base values of the speed upgrade.
// They describe the same worker, so they should change together.
constexpr float WorkerSpeed = 3.5f;

Upgrade* FindUpgrade(std::string_view id) {
	return Assets<Upgrade>::Find(id);
}

// What a worker serves, found on the site as it is built; null when that station is not there.
struct Stations {
	SceneObject* desk;
	// The first point of the reception line, from which the receptionist's graph takes a position.
	SceneObject* queueHead;
	Bathroom* bathroom;
	SceneObject* towelShelf;
	// The food truck's "CounterZone" child, which becomes the parent of the chef's work point.
	SceneObject* counter;
};

// All fields start null and a failed lookup leaves its field that way, so absence is no error
// here; HasStation later turns it into a worker that is not built.
Stations FindStations(SceneBuildContext& ctx) {
	Stations s{};
	s.desk = FindBuilt(ctx, "Desk");
	if (SceneObject* line = FindBuilt(ctx, "ReceptionLine"))
		if (Transform* head = line->GetTransform().Find("Line Point 0")) s.queueHead = &head->GetObject();
	if (SceneObject* house = FindBuilt(ctx, "Bathhouse")) s.bathroom = house->GetComponent<Bathroom>();
	s.towelShelf = FindBuilt(ctx, "TowelShelf");
	if (SceneObject* truck = FindBuilt(ctx, "FoodTruck"))
		if (Transform* zone = truck->GetTransform().Find("CounterZone")) s.counter = &zone->GetObject();
	return s;
}

// Guards the role builders, which dereference these pointers without checking. If a builder starts
// to use another station, test it here too. The cleaner takes nothing from Stations, so it passes
// unconditionally. Names are compared exactly with the asset's staffName.
bool HasStation(const StaffSO& staff, const Stations& s) {
	if (staff.staffName == "Receptionist") return s.desk && s.queueHead;
	if (staff.staffName == "Cleaner") return true;
	if (staff.staffName == "Janitor") return s.bathroom && s.towelShelf;
	if (staff.staffName == "Chef") return s.counter != nullptr;
	return false; // the cameraman is hired in the security office, not here
}

// The hire zone: a blue tile with the worker's name at its front edge.
RVArea& BuildHireZone(SceneBuildContext& ctx, Transform& room, const StaffSO& staff, Vec3 local) {
	SceneObject& zone = BuildZone(ctx, "Hire_" + staff.staffName, local, HireBlue, &room);
	auto& area = zone.AddComponent<RVArea>();
	// For "Chef" the three names are "OnChefOfferRewarded", "OnChefOfferOpen" and
	// "OnChefOfferClose". AddStaff copies the first from the zone, so the worker's listener
	// follows a change made here.
	area.eventName = "On" + staff.staffName + "OfferRewarded";
	area.eventNameToOpenUI = "On" + staff.staffName + "OfferOpen";
	area.eventNameToCloseUI = "On" + staff.staffName + "OfferClose";
	area.rvTimerSO = staff.timer.Get();
	Ui::Image& sign =
	    BuildWorldBar(ctx, "Sign", zone.GetTransform(), {0, 0.1f, -1.4f}, {2.5f, 0.6f}, HireBlue);
	BuildWorldLabel(ctx, sign, staff.staffName).fontSize *= 0.7f; // the longest name on one line
	return area;
}

// A green capsule with a walker, a body the stations' zones see, its graph (off until hired) and
// the staff speed upgrades.
SceneObject& BuildWorker(SceneBuildContext& ctx, Transform& parent, const StaffSO& staff, Vec3 at) {
	SceneObject& o = ctx.CreateObject(staff.staffName, &parent);
	// A world position, not one relative to the parent: callers pass sums such as StaffRoomAt plus
	// an offset.
	o.GetTransform().SetPosition(at);
	// An asset without a tag leaves the new object's tag untouched.
	if (!staff.tag.empty()) o.SetTag(staff.tag);
	// Kinematic, free of gravity and with a trigger for a shape, so zones can notice the worker
	// while physics neither drops it nor lets it shove others.
	auto& body = o.AddComponent<Rigidbody>();
	body.isKinematic = true;
	body.useGravity = false;
	auto& shape = o.AddComponent<CapsuleCollider>();
	shape.isTrigger = true;
	shape.center = {0, 1, 0};
	shape.radius = 0.4f;
	// AddStaff finds this child by the name "Look" and dereferences its Animator unchecked, so the
	// name and the Animator added below must both stay.
	SceneObject& look = Prop(o, "Look", {0, 1, 0}, {0.75f, 1, 0.75f}, PrimitiveType::Capsule, StaffGreen);
	Prop(o, "Cap", {0, 1.95f, 0.1f}, {0.6f, 0.15f, 0.7f}, PrimitiveType::Cube, {0.95f, 0.95f, 0.95f, 1});
	look.AddComponent<Animator>();
	o.AddComponent<SkillSpeedUpgrade>().upgrade = FindUpgrade("skill_speed");
	return o;
}

// Expects a worker from BuildWorker. With walks false, staff.navMeshAgent stays unset; the chef
// and the cameraman are built that way.
Staff& AddStaff(SceneObject& worker, RVArea& area, Transform& idle, bool walks) {
	auto& staff = worker.AddComponent<Staff>();
	staff.rvArea = HandleOf(area);
	staff.idlePoint = HandleOf(idle);
	staff.animator = HandleOf(*worker.GetTransform().Find("Look")->GetObject().GetComponent<Animator>());
	if (walks) {
		auto& agent = worker.AddComponent<Nav::NavAgent>();
		agent.speed = WorkerSpeed;
		agent.stoppingDistance = 0.1f;
		agent.radius = 0.35f;
		staff.navMeshAgent = HandleOf(agent);
	}
	auto& hire = worker.AddComponent<EventAction>();
	// This shared key is the whole link between zone and worker: the reward event named on the
	// zone is the one that starts the hire.
	hire.key = area.eventName;
	// The cast selects the form of Activate that takes no arguments.
	hire.onEvent.AddPersistentCall(HandleOf(staff), static_cast<void (Staff::*)()>(&Staff::Activate));
	return staff;
}

// Call after AddStaff, because the agent handle is copied from staff as it stands now; one
// assigned later would not reach the SpeedUpgrade.
Graph::GraphOwner& AddGraph(SceneObject& worker, Staff& staff, const std::string& graph) {
	auto& owner = worker.AddComponent<Graph::GraphOwner>();
	owner.graph = Graph::GraphLibrary::Get(graph);
	// Walking and running start out equal, and match the base values given to the SpeedUpgrade
	// below.
	owner.blackboard.SetValue(StaffVars::Speed, WorkerSpeed);
	owner.blackboard.SetValue(StaffVars::RunSpeed, WorkerSpeed);
	staff.fsmOwner = HandleOf(owner);
	auto& speed = worker.AddComponent<SpeedUpgrade>();
	speed.upgrade = FindUpgrade("staff_speed");
	speed.baseSpeed = WorkerSpeed;
	speed.baseRunSpeed = WorkerSpeed;
	speed.agent = staff.navMeshAgent;
	speed.fsmOwner = HandleOf(owner);
	return owner;
}

// The desk goes in as an object handle, the queue head as a position read at build time, so moving
// that line point afterwards would not change where the graph sends the worker.
void BuildReceptionist(Graph::GraphOwner& owner, const Stations& s) {
	owner.blackboard.SetValue(StaffVars::DeskPoint, s.desk->GetHandle());
	owner.blackboard.SetValue(StaffVars::QueuePoint, s.queueHead->GetTransform().Position());
}

// The CafeteriaCleaner sits on a child object and reaches the worker through its handle to the
// Cleaner, which therefore has to be added first.
void BuildCleaner(SceneBuildContext& ctx, SceneObject& worker) {
	auto& cleaner = worker.AddComponent<Cleaner>();
	cleaner.skillSpeedUpgrade = FindUpgrade("skill_speed");
	ctx.CreateObject("CafeteriaCleaner", &worker.GetTransform()).AddComponent<CafeteriaCleaner>().cleaner =
	    HandleOf(cleaner);
}

void BuildJanitor(SceneBuildContext& ctx, SceneObject& worker, Staff& staff, Graph::GraphOwner& owner,
                  const Stations& s) {
	// The shelf is given twice: as a fixed position for the graph, and further down as a transform
	// for the Janitor component.
	owner.blackboard.SetValue(StaffVars::TowelDepot, s.towelShelf->GetTransform().Position());
	SceneObject& base = Child(worker, "StackBase", {0, 1.0f, 0.5f});
	auto& layout = base.AddComponent<TamrokGame::LayoutSystem::Layout3D>();
	layout.axis = TamrokGame::LayoutSystem::LayoutAxis3D::Y;
	auto& stack = worker.AddComponent<Stackpack>();
	stack.capacity = 2;
	stack.layout = HandleOf(layout);
	SceneObject& mop = Prop(worker, "Mop", {0.45f, 0.8f, 0.3f}, {0.08f, 1.4f, 0.08f}, PrimitiveType::Cube,
	                        {0.6f, 0.45f, 0.3f, 1});
	// Zero scale and inactive are two separate switches: to show the mop, code has to undo both.
	mop.GetTransform().SetLocalScale(Vec3::Zero());
	mop.SetActive(false);
	auto& janitor = worker.AddComponent<Janitor>();
	janitor.mop = HandleOf(mop.GetTransform());
	janitor.towelDepot = HandleOf(s.towelShelf->GetTransform());
	janitor.resourceSO = Assets<ResourceSO>::Find("towel");
	janitor.stackpack = HandleOf(stack);
	// Ties the carried stack to the staff's own deactivation event, so the janitor needs no
	// listener for the end of a hire.
	staff.onDeactivate.AddPersistentCall(HandleOf(janitor), &Janitor::ClearStackpack);
	auto& handOver =
	    ctx.CreateObject("BathroomCleaner", &worker.GetTransform()).AddComponent<BathroomCleaner>();
	handOver.janitor = HandleOf(janitor);
	handOver.bathroom = HandleOf(*s.bathroom);
}

// Needs AddStaff to have run, since the animator is copied from staff. The chef does not listen
// for the hire event itself; it starts and stops through the two Staff events bound at the end.
void BuildChef(SceneBuildContext& ctx, SceneObject& worker, Staff& staff, Transform& idle,
               const Stations& s) {
	auto& chef = worker.AddComponent<Chef>();
	chef.idlePosition = HandleOf(idle);
	// Its work spot: the counter zone, facing the hatch.
	SceneObject& spot = ctx.CreateObject("ChefWorkPoint", &s.counter->GetTransform());
	spot.GetTransform().SetRotation(Quat::LookRotation({0, 0, -1}));
	chef.workPosition = HandleOf(spot.GetTransform());
	chef.animator = staff.animator;
	staff.onActivate.AddPersistentCall(HandleOf(chef), &Chef::Activate);
	staff.onDeactivate.AddPersistentCall(HandleOf(chef), &Chef::Deactivate);
}

// An offer's zone, hidden until its activator brings it out, with a coloured tile and a sign.
RVArea& BuildOfferZone(SceneBuildContext& ctx, const char* name, const char* label, Color color, Vec3 at,
                       const char* rewarded, const char* open, const char* close) {
	SceneObject& zone = BuildZone(ctx, name, at, color);
	auto& area = zone.AddComponent<RVArea>();
	area.eventName = rewarded;
	area.eventNameToOpenUI = open;
	area.eventNameToCloseUI = close;
	Ui::Image& sign = BuildWorldBar(ctx, "Sign", zone.GetTransform(), {0, 0.1f, -1.4f}, {2.6f, 0.6f}, color);
	BuildWorldLabel(ctx, sign, label, SpriteAtlas::Star);
	zone.SetActive(false);
	return area;
}

// Makes one marker object per place, numbered from 1: three places for "MoneyOfferZone" give
// "MoneyOfferZone_Place1" to "MoneyOfferZone_Place3". The activation keeps handles to those
// markers, not coordinates, so they must stay in the scene.
RVAreaActivation Cycle(SceneBuildContext& ctx, RVArea& area, float delay, float duration, float cooldown,
                       std::initializer_list<Vec3> places) {
	RVAreaActivation a;
	a.area = area.GetObject().GetHandle();
	a.delay = delay;
	a.duration = duration;
	a.cooldown = cooldown;
	int n = 0;
	for (Vec3 p : places)
		a.alternativePositions.push_back(HandleOf(
		    ctx.CreateObject(area.GetObject().Name() + "_Place" + std::to_string(++n), p).GetTransform()));
	return a;
}
} // namespace

// The cameraman is hired and works in the security office, so both show when the office does: its
// zone on the office's hire point, waiting beside it, filming from the office chair once hired.
void BuildCameraman(SceneBuildContext& ctx, const StaffSO& staff) {
	SceneObject* office = FindBuilt(ctx, "SecurityOffice");
	Transform* hirePoint = office ? office->GetTransform().Find("CameramanHirePoint") : nullptr;
	Transform* chair = office ? office->GetTransform().Find("CameramanIdlePoint") : nullptr;
	// Both points are required before anything is made, so there is no hire zone without a chair
	// to work from.
	if (!hirePoint || !chair) return;
	// The empty offset puts the zone right on the hire point.
	RVArea& area = BuildHireZone(ctx, *hirePoint, staff, {});
	SceneObject& wait = ctx.CreateObject("CameramanWaitPoint", &office->GetTransform());
	wait.GetTransform().SetPosition(hirePoint->Position() + Vec3{0, 0, 1.6f});
	wait.GetTransform().SetRotation(Quat::LookRotation({0, 0, -1}));
	SceneObject& worker = BuildWorker(ctx, office->GetTransform(), staff, wait.GetTransform().Position());
	worker.GetTransform().SetRotation(wait.GetTransform().Rotation());
	// It walks by its own moves and stays at the chair when the hire ends: the chair is where the
	// hire leaves it, so the zone returns once it sits there.
	Staff& s = AddStaff(worker, area, *chair, false);
	// Added here and handed to the Cameraman component alone; Staff is left without an agent, so
	// it has none to walk the worker with.
	auto& agent = worker.AddComponent<Nav::NavAgent>();
	agent.speed = WorkerSpeed;
	agent.stoppingDistance = 0.1f;
	agent.radius = 0.35f;
	auto& cameraman = worker.AddComponent<Cameraman>();
	cameraman.workPoint = HandleOf(*chair);
	cameraman.animator = s.animator;
	cameraman.navMeshAgent = HandleOf(agent);
	s.onActivate.AddPersistentCall(HandleOf(cameraman), &Cameraman::Activate);
	s.onDeactivate.AddPersistentCall(HandleOf(cameraman), &Cameraman::Deactivate);
}

// Stations are looked up once, before the loop, so one created later is not seen. The order of the
// staff assets decides the order of the zones in the row.
void BuildTrailerParkStaff(SceneBuildContext& ctx) {
	const Stations stations = FindStations(ctx);
	SceneObject& room = ctx.CreateObject("StaffRoom", StaffRoomAt);
	// A low slab, under the zones' tiles.
	Prop(room, "Floor", {0, 0.0f, 0.5f}, {11.5f, 0.01f, 3.6f}, PrimitiveType::Cube, FloorGrey);
	// A root separate from "StaffRoom": workers and idle points hang under this one, so switching
	// the room object off does not switch them off.
	SceneObject& idlePoints = ctx.CreateObject("StaffIdlePoints", StaffRoomAt);
	int slot = 0;
	for (const StaffSO* staff : Assets<StaffSO>::All()) {
		// HasStation answers false for this name, so the next line ends the pass and the cameraman
		// takes no slot in the row.
		if (staff->staffName == "Cameraman") BuildCameraman(ctx, *staff);
		if (!HasStation(*staff, stations)) continue;
		// Centres a row of four: slots 0 to 3 give x = -3.9, -1.3, 1.3 and 3.9. The slot advances
		// only for workers that are built, so a missing station leaves no gap, but a shorter row
		// sits to the left. A fifth slot would land at 6.5, beyond the floor's edge at 5.75.
		const float x = (static_cast<float>(slot) - 1.5f) * ZoneSpacing;
		++slot;
		RVArea& area = BuildHireZone(ctx, room.GetTransform(), *staff, {x, 0, 0});
		// The worker waits behind its zone, facing the player.
		const Vec3 idleAt = StaffRoomAt + Vec3{x, 0, 2.0f};
		// A fixed object apart from the worker, so the place to return to stays put when the
		// worker walks off. For slot 0 it stands at (7.1, 0, 10.5).
		SceneObject& idle = ctx.CreateObject(staff->staffName + "IdlePoint", &idlePoints.GetTransform());
		idle.GetTransform().SetPosition(idleAt);
		idle.GetTransform().SetRotation(Quat::LookRotation({0, 0, -1}));
		SceneObject& worker = BuildWorker(ctx, idlePoints.GetTransform(), *staff, idleAt);
		worker.GetTransform().SetRotation(idle.GetTransform().Rotation());
		const bool chef = staff->staffName == "Chef";
		// The chef is the one worker in this loop that gets no agent.
		Staff& s = AddStaff(worker, area, idle.GetTransform(), !chef);
		// Workers with a graph of their own run it while hired; the chef moves by its own walk.
		Graph::GraphOwner* owner = staff->graph.empty() ? nullptr : &AddGraph(worker, s, staff->graph);
		// The receptionist and janitor builders write to the graph's blackboard, so they also need
		// an owner, which is null when the asset names no graph. The cleaner's builder does not
		// touch it.
		if (staff->staffName == "Receptionist" && owner)
			BuildReceptionist(*owner, stations);
		else if (staff->staffName == "Cleaner")
			BuildCleaner(ctx, worker);
		else if (staff->staffName == "Janitor" && owner)
			BuildJanitor(ctx, worker, s, *owner, stations);
		else if (chef)
			BuildChef(ctx, worker, s, idle.GetTransform(), stations);
	}
}

// The activator receives both zones with their timings. Of the two offers, the speed one is also
// bound to its effect here, in two steps: the reward event calls the Speeder, and the
// speed-changed event passes its value to the mover.
void BuildTrailerParkOffers(SceneBuildContext& ctx, JoystickController& mover) {
	RVArea& money = BuildOfferZone(ctx, "MoneyOfferZone", "FREE CASH", OfferGold, {-5, 0, -11.5f},
	                               "OnMoneyOfferRewarded", "OnMoneyOfferOpen", "OnMoneyOfferClose");
	RVArea& speed = BuildOfferZone(ctx, "SpeedOfferZone", "SPEED", OfferCyan, {8, 0, -11.5f},
	                               "OnSpeedUpRewarded", "OnSpeedUpOpen", "OnSpeedUpClose");
	speed.rvTimerSO = Assets<RVTimerSO>::Find("rv_speed");
	auto& activator = ctx.CreateObject("RVAreaActivator").AddComponent<RVAreaActivator>();
	// Open ground along the road and between the trailer row and the pay zones, never on a station
	// nor where the player starts: an offer must be walked to, not sprung on a player standing still.
	activator.areas.push_back(
	    Cycle(ctx, money, 60, 30, 120, {{-5, 0, -11.5f}, {14, 0, -11.5f}, {1, 0, 0.5f}}));
	// In both cycles the first place is the spot where the zone was built. The two lists share no
	// place and stay at least 6 m apart, so the offers do not overlap when both are out.
	activator.areas.push_back(
	    Cycle(ctx, speed, 120, 30, 180, {{8, 0, -11.5f}, {20, 0, -11.5f}, {8, 0, 0.5f}}));

	// A taken speed offer boosts the player for the boost's time.
	SceneObject& binding = ctx.CreateObject("SpeedBoostBinding");
	auto& reward = binding.AddComponent<RVEventAction>();
	// Must match the reward event given to the speed zone above, or taking the offer would never
	// reach the Speeder.
	reward.activateEvent = "OnSpeedUpRewarded";
	// With no such object this call is left out and the rest is still wired. An object of that
	// name must carry a Speeder, as the component is dereferenced unchecked.
	if (SceneObject* speeder = FindBuilt(ctx, "Speeder"))
		reward.onActivateEvent.AddPersistentCall(HandleOf(*speeder->GetComponent<Speeder>()),
		                                         &Speeder::Boost);
	auto& felt = binding.AddComponent<EventActionWithValue>();
	// Uses the Speeder's own constant for the key, so the two cannot drift apart, and the mover
	// needs no reference to the Speeder.
	felt.key = std::string(Speeder::SpeedChangedEvent);
	felt.onValue.AddPersistent(HandleOf(mover), &JoystickController::SetBoostMultiplier);
}

} // namespace Content
