/*
 * Carries a guest through its visit by passing calls between the game's systems and the guest's
 * behaviour graph. The first frame picks a look and fills the blackboard, and the graph starts a
 * little later. Check-in then assigns a room, a place and a list of needs, and FSMCompleted takes
 * that list from the front until the finishing graph takes over. Laundry runs beside this on two
 * flags that decide when the player's touch counts as a delivery. Most lookups go through handles
 * and answer null or do nothing when the target is gone.
 */
#include "game/guests/Customer.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Assert.h"
#include "game/framework/ExtensionMethods.h"
#include "game/framework/SettingsManager.h"
#include "game/guests/CafeteriaSystem/Cafeteria.h"
#include "game/guests/FSMManager.h"
#include "game/guests/LineSystem/Line.h"
#include "game/guests/Room.h"
#include "game/guests/RoomManager.h"
#include "game/guests/ToiletRoom.h"
#include "game/guests/TrailerPark.h"
#include "game/presentation/MoneyPopper/MoneyPopper.h"
#include "game/presentation/UIPointerManager.h"
#include "game/progression/MiniTaskSystem/MiniTaskSystem.h"
#include "game/world/Player.h"
#include "game/world/StorageSystem/Stackpack.h"

using namespace Engine;
using Engine::Graph::GraphOwner;

namespace {
using Self = Customer;
// The methods a queue's event may name: "SendEvent" runs the one of that name a frame later.
const MessageTable<Customer>& EventMethods() {
	static const MessageTable<Customer> table{
	    ENGINE_MSG("ProcessingComplete", &Customer::ProcessingComplete),
	    ENGINE_MSG("FSMCompleted", &Customer::FSMCompleted),
	    ENGINE_MSG("SleepCompleted", &Customer::SleepCompleted),
	    ENGINE_MSG("DestroyCustomer", &Customer::DestroyCustomer),
	    ENGINE_MSG("CreateLaundryBasket", &Customer::CreateLaundryBasket),
	    ENGINE_MSG("LaundryTaken", &Customer::LaundryTaken),
	    ENGINE_MSG("AddCustomerToFoodLine", &Customer::AddCustomerToFoodLine),
	    ENGINE_MSG("Sit", &Customer::Sit),
	    ENGINE_MSG("StandUp", &Customer::StandUp),
	};
	return table;
}
// Kept apart from the event methods because Answers looks only at those: an event named "MoveTo"
// or "SendEvent" goes to the graph but never calls the method, so SendEvent cannot schedule
// itself.
const MessageTable<Customer>& QueueMethods() {
	static const MessageTable<Customer> table{
	    ENGINE_MSG("MoveTo", &Customer::MoveTo),
	    ENGINE_MSG("SendEvent", &Customer::SendEvent),
	};
	return table;
}
} // namespace

bool Customer::Answers(std::string_view name) {
	return EventMethods().Has(name);
}

// The first table that knows the name handles the call, and the base class gets only names that
// neither table has.
bool Customer::DispatchMessage(std::string_view name, const MessageArg& arg) {
	return QueueMethods().Call(*this, name, arg) || EventMethods().Call(*this, name, arg) ||
	       Component::DispatchMessage(name, arg);
}

// --- first frame -----------------------------------------------------------------------------

void Customer::Start() {
	if (auto* park = FindFirstObjectOfType<TrailerPark>()) trailerPark = HandleOf(*park);
	// Must come before the blackboard is filled, because it sets the `animator` handle stored
	// there.
	DrawLook();
	if (GraphOwner* owner = Owner()) {
		owner->blackboard.SetValue(AnimatorVar, animator);
		const Transform* exit = exitPoint.Get();
		// Stores a position, not a handle, so moving the exit point later does not change where
		// this guest leaves.
		owner->blackboard.SetValue(ExitPointVar, exit ? exit->Position() : GetTransform().Position());
	}
	if (auto* walker = agent.Get())
		walker->avoidancePriority = Random::Range(MinAvoidancePriority, MaxAvoidancePriority + 1);
	StartGraphLater();
}

// Hides every look first, so whatever the template left switched on, at most one shows afterwards.
// With three looks the draw gives index 0, 1 or 2. If the drawn handle is empty, graphicsObject
// and animator keep their earlier values.
void Customer::DrawLook() {
	for (const auto& look : graphics)
		if (auto* o = look.Get()) o->SetActive(false);
	if (graphics.empty()) return; // a template without looks walks unseen rather than failing
	SceneObject* drawn =
	    graphics[static_cast<size_t>(Random::Range(0, static_cast<int>(graphics.size())))].Get();
	if (!drawn) return;
	graphicsObject = drawn->GetHandle();
	drawn->SetActive(true);
	if (auto* look = drawn->GetComponentInChildren<Animator>()) animator = HandleOf(*look);
}

// The delayed call captures the owner's handle rather than `this` and looks it up when it fires,
// so an owner that has gone by then is skipped.
void Customer::StartGraphLater() {
	Handle<GraphOwner> owner = fsmOwner;
	Tw::DelayedCall(
	    GraphStartDelay,
	    [owner] {
		    if (GraphOwner* o = owner.Get()) {
			    o->SetEnabled(true);
			    o->StartBehaviour();
		    }
	    },
	    true)
	    .SetLink(GetObject());
}

// --- the queue's calls -------------------------------------------------------------------------

void Customer::MoveTo(Vec3 position) {
	if (GraphOwner* owner = Owner())
		owner->SendEvent(std::string(MoveToEvent), position, GetObject().GetHandle());
}

void Customer::SendEvent(std::string eventName) {
	// An event can have two effects: the graph hears it at once, and a method of the same name
	// runs later through Invoke. This check comes first because the graph's call moves the string
	// away.
	if (Answers(eventName)) Invoke(eventName, 0.0f);
	if (GraphOwner* owner = Owner()) owner->SendEvent(std::move(eventName));
}

// Checks the guest in. The room is asked for before anything is stored, and isProcessed is set
// even when none is found, so the guest still counts as checked in.
void Customer::ProcessingComplete() {
	Room* assigned = RoomManager::Instance().GetAvailableRoom();
	std::optional<int> place = assigned ? assigned->FreePlaceIndex() : std::nullopt;
	isProcessed = true;
	if (!assigned || !place) return; // no room after all: no needs, so the guest simply leaves
	// Room, place and blackboard are filled before AddPrisoner and the needs are handed this
	// guest, so code they run can already read them.
	room = HandleOf(*assigned);
	placeIndex = place;
	WriteRoomVariables(*assigned, *place);
	assigned->AddPrisoner(*this);
	FSMManager::Instance().AddFsmToCustomerRandomly(*this);
}

// `place` must be a valid index into the room's parts, as it is used unchecked; ProcessingComplete
// passes the one FreePlaceIndex returned. The variables hold scene objects, so each point's
// transform is turned into its object's handle, and an unset point becomes an empty handle.
void Customer::WriteRoomVariables(const Room& assigned, int place) {
	GraphOwner* owner = Owner();
	if (!owner) return;
	const RoomPart& part = assigned.roomParts[static_cast<size_t>(place)];
	auto objectOf = [](const Handle<Transform>& point) {
		const Transform* t = point.Get();
		return t ? t->GetObject().GetHandle() : Handle<SceneObject>();
	};
	owner->blackboard.SetValue(SleepStartPointVar, objectOf(part.sleepStartPoint));
	owner->blackboard.SetValue(SleepPointVar, objectOf(part.sleepPoint));
	owner->blackboard.SetValue(FinishPointVar, objectOf(part.finishPoint));
	owner->blackboard.SetValue(LookAtPointVar, objectOf(part.lookAtPoint));
	owner->blackboard.SetValue(MyRoomVar, room);
}

// --- the graphs' calls -------------------------------------------------------------------------

void Customer::FSMCompleted() {
	GraphOwner* owner = Owner();
	CHECK_OR_RETURN(owner, "Customer has no fsmOwner");
	while (!listFSM.empty()) {
		const Engine::Graph::GraphAsset* next = listFSM.front();
		// Removed before the state is entered, so each need is tried once and a further call goes
		// on with the rest. With needs A and B where the graph knows only B, the first call drops
		// A and enters B, and the second finds the list empty and switches to Finish.
		listFSM.erase(listFSM.begin());
		// A need whose facility this guest's graph has no state for yet is skipped.
		if (next && owner->graph && owner->graph->FindState(next->Name()) >= 0) {
			owner->TriggerState(next->Name());
			return;
		}
	}
	owner->SwitchGraph(Finish);
}

void Customer::SleepCompleted() {
	Room* home = room.Get();
	if (!home) return;
	// The place index is cleared only after the room has let the guest go, so it can still be read
	// during that call. `room` stays set, which keeps the laundry point and toilet lookups working
	// after sleep.
	home->RemovePrisoner(*this);
	placeIndex.reset();
}

void Customer::DestroyCustomer() {
	Destroy(GetObject());
}

// Uses the first part's point whichever place the guest holds, so all guests of a room share one
// laundry point.
Transform* Customer::GetLaundryPoint() const {
	const Room* home = room.Get();
	if (!home || home->roomParts.empty()) return nullptr;
	return home->roomParts.front().laundryPoint.Get();
}

void Customer::AddCustomerToFoodLine() {
	if (TrailerPark* park = trailerPark.Get())
		if (Line* line = park->cafeteriaLine.Get()) line->AddCustomer(GetObject());
}

Transform* Customer::GetCafeteriaLinePosition() const {
	const TrailerPark* park = trailerPark.Get();
	const Line* line = park ? park->cafeteriaLine.Get() : nullptr;
	return line ? line->GetNextLinePosition(GetObject()) : nullptr;
}

Chair* Customer::ReserveChair() {
	const TrailerPark* park = trailerPark.Get();
	auto* truck = park ? dynamic_cast<Cafeteria*>(park->GetCafeteria()) : nullptr;
	return truck ? truck->ReserveChair(GetObject()) : nullptr;
}

// The search is given the guest's room, not the guest's own position, so a guest without a room
// gets null.
ToiletRoom* Customer::GetClosestToiletRoom() const {
	const TrailerPark* park = trailerPark.Get();
	const Room* home = room.Get();
	return park && home ? dynamic_cast<ToiletRoom*>(park->GetClosestToiletRoom(*home)) : nullptr;
}

// Takes on the target's own rotation rather than turning to look at it, so the target must already
// point the way the guest should face.
void Customer::FaceRotate(Transform& tar) {
	Tw::DORotateQuaternion(GetTransform(), tar.Rotation(), FaceSeconds);
}

void Customer::SetNavigationAgent(bool enb) {
	if (auto* walker = agent.Get()) walker->SetEnabled(enb);
}

void Customer::SetAnimBool(std::string_view name, bool value) const {
	if (auto* look = animator.Get()) look->SetBool(name, value);
}

// --- laundry -------------------------------------------------------------------------------------

void Customer::CreateLaundryBasket() {
	isLaundryProcessing = true;
	if (Transform* hand = handPoint.Get(); hand && laundryBasketTemplate.IsValid())
		Instantiate(laundryBasketTemplate, hand->Position(), Quat::Identity(), hand);
	if (SceneObject* bubble = needLaundryCanvas.Get()) {
		bubble->SetActive(true);
		Tw::DOScale(bubble->GetTransform(), Vec3::One(), BubbleSeconds);
	}
	SetAnimBool("Carry", true);
	UIPointerManager::Instance().ActivateUIPointer(UIPointerManager::LaundryPointer, GetTransform());
}

void Customer::LaundryTaken() {
	SetAnimBool("Carry", false);
	isWaitingForCleanLaundry = true;
	UIPointerManager::Instance().DeactivateUIPointer(UIPointerManager::LaundryPointer, true, &GetTransform());
}

void Customer::OnTriggerEnter(Collider& other) {
	// Both flags are needed: before the basket is taken there is nothing to bring back, and after
	// a delivery the waiting flag is already down.
	if (!other.CompareTag(PlayerTag) || !isLaundryProcessing || !isWaitingForCleanLaundry) return;
	Player* player = other.GetObject().GetComponent<Player>();
	Stackpack* stack = player ? player->stackpack.Get() : nullptr;
	if (stack) DeliverCleanLaundry(*stack);
}

void Customer::DeliverCleanLaundry(Stackpack& stack) {
	Resource* item = stack.Pop(laundryClean);
	// Without clean laundry in the stack nothing changes, so the guest goes on waiting and a later
	// touch can try again.
	if (!item) return;
	// Cleared now, not when the item lands: touching the guest again during the flight must not
	// send a second item and pay twice.
	isWaitingForCleanLaundry = false;
	Transform& flown = item->GetTransform();
	// Detached with its world placement kept, so the item flies from where it was carried; the
	// rebuild after it then lays out the stack without it.
	flown.SetParent(nullptr, true);
	stack.RebuildLayout();
	Handle<Customer> self = HandleOf(*this);
	Handle<SceneObject> itemObject = item->GetObject().GetHandle();
	Handle<Stackpack> stackHandle = HandleOf(stack);
	Tw::DOScale(flown, Vec3::Zero(), LaundryJumpSeconds);
	// The flight can outlast the guest, the stack or the item, so the callback holds handles. The
	// item is destroyed first, whether or not the guest still exists; the payment needs the guest.
	ExtensionMethods::JumpTo(flown, GetTransform(), LaundryJumpPower, LaundryJumpSeconds)
	    .OnComplete([self, itemObject, stackHandle] {
		    Destroy(itemObject);
		    if (Stackpack* s = stackHandle.Get()) s->RebuildLayout();
		    Customer* guest = self.Get();
		    if (!guest) return;
		    if (SceneObject* bubble = guest->needLaundryCanvas.Get()) {
			    Handle<SceneObject> b = bubble->GetHandle();
			    Tw::DOScale(bubble->GetTransform(), Vec3::Zero(), BubbleSeconds).OnComplete([b] {
				    if (auto* o = b.Get()) o->SetActive(false);
			    });
		    }
		    guest->isLaundryProcessing = false;
		    // Pays 15 in all over 3 tokens, so 5 a token.
		    MoneyPopper::Instance().Spawn(LaundryTokens, LaundryMoney, {}, TokenScatter);
		    if (auto* tasks = MiniTaskSystem::TryInstance()) tasks->IncreaseStep(WashLaundryStep);
		    AudioManager& audio = AudioManager::Instance();
		    audio.PlayAudio(audio.dropSound);
	    });
}

TrailerPark* Customer::GetTrailerPark() const {
	return trailerPark.Get();
}
