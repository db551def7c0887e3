#include "content/graphs/Graphs.h"
#include "content/graphs/QueueSteps.h"
#include "engine/graph/Actions.h"
#include "engine/graph/GraphBuilder.h"
#include "game/guests/CafeteriaSystem/Cafeteria.h"
#include "game/guests/CafeteriaSystem/Chair.h"
#include "game/guests/Customer.h"
#include "game/guests/GraphTasks/Walk.h"
#include "game/guests/LineSystem/Line.h"
#include "game/guests/TrailerPark.h"

namespace Content {

using namespace Engine;
using namespace Engine::Graph;
using namespace Engine::Graph::Tasks;

namespace {
constexpr const char* ChairVar = "myChair";
constexpr const char* ChairPointVar = "ChairPoint";
constexpr float RetrySeconds = 1.0f;
constexpr float MealWaitSeconds = 60.0f; // seated with no tray this long: the guest leaves unpaid
constexpr float EatSeconds = 5.0f;
constexpr float MealMoney = 15.0f;

Cafeteria* TruckOf(const Customer& guest) {
	const TrailerPark* park = guest.GetTrailerPark();
	return park ? dynamic_cast<Cafeteria*>(park->GetCafeteria()) : nullptr;
}

Chair* HeldChair(const Blackboard& bb) {
	const auto chair = bb.GetValue<Handle<Chair>>(ChairVar);
	return chair ? chair->Get() : nullptr;
}

bool Reserve(Customer& guest, Blackboard& bb) {
	if (Chair* chair = guest.ReserveChair()) {
		bb.SetValue(ChairVar, HandleOf(*chair));
		bb.SetValue(ChairPointVar, chair->GetObject().GetHandle());
	}
	return true;
}

bool Seat(Customer& guest, Blackboard& bb) {
	Chair* chair = HeldChair(bb);
	if (!chair) return false;
	guest.FaceRotate(chair->GetTransform());
	guest.Sit();
	chair->Sitted();
	return true;
}

// Fed or not, the place is left dirty, the bubble goes and the hold on the chair ends (which
// hides the "Food" pointer once no chair is held).
void Leave(Customer& guest, Blackboard& bb) {
	if (Chair* chair = HeldChair(bb)) {
		chair->RemoveCustomer();
		if (Cafeteria* truck = TruckOf(guest)) truck->ReleaseChair(*chair);
	}
	bb.Remove(ChairVar);
	guest.StandUp();
}
} // namespace

// Queue at the food truck until served ("FoodServed"), take a free clean chair (retrying each
// second should none be left), sit and wait for the tray; with the tray, eat 5 s and pay 15 in
// notes; with none after 60 s seated, leave unpaid.
GraphAsset BuildFoodGraph() {
	GraphBuilder b(FoodGraphName);
	StateRef queue = b.State("FoodQueue"), reserve = b.State("ReserveChair"), seated = b.State("Seated"),
	         eat = b.State("Eat"), leave = b.State("LeaveChair");
	// The guest's own calls: the truck's queue is the site's cafeteria line.
	QueueSteps(b, queue, "OnFoodLineChanged",
	           {[](SceneObject& o) {
		            if (Customer* guest = o.GetComponent<Customer>()) guest->AddCustomerToFoodLine();
	            },
	            [](SceneObject& o) -> Transform* {
		            const Customer* guest = o.GetComponent<Customer>();
		            return guest ? guest->GetCafeteriaLinePosition() : nullptr;
	            }});
	b.Transition(queue, reserve, Condition::Event("FoodServed"));

	b.Action<CallOf<Customer>>(reserve, &Reserve, "ReserveChair");
	b.Action<Wait>(reserve, RetrySeconds);
	b.Transition(reserve, seated,
	             Condition::When([](SceneObject&, Blackboard& bb) { return HeldChair(bb) != nullptr; }));
	b.Transition(reserve, reserve, Condition::Finished());

	b.Action<Walk>(seated, Var{ChairPointVar}, Var{"Speed"});
	b.Action<CallOf<Customer>>(seated, &Seat, "Sit, Sitted");
	b.Action<Engine::Graph::WaitUntil>(
	    seated,
	    [](SceneObject&, Blackboard& bb) {
		    const Chair* chair = HeldChair(bb);
		    return chair && chair->HasTray();
	    },
	    MealWaitSeconds);
	b.Transition(seated, eat, Condition::When([](SceneObject&, Blackboard& bb) {
		             const Chair* chair = HeldChair(bb);
		             return chair && chair->HasTray();
	             }));
	b.Transition(seated, leave, Condition::Finished());

	b.Action<Wait>(eat, EatSeconds);
	b.Action<CallOf<Customer>>(
	    eat,
	    [](Customer& guest) {
		    if (Cafeteria* truck = TruckOf(guest)) truck->SpawnMoney(MealMoney);
	    },
	    "SpawnMoney");
	b.Transition(eat, leave, Condition::Finished());

	b.Action<CallOf<Customer>>(leave, &Leave, "RemoveCustomer, ReleaseChair, StandUp");
	b.Action<CallOf<Customer>>(leave, &Customer::FSMCompleted, "FSMCompleted");
	b.Start(queue);
	return b.Build();
}

} // namespace Content
