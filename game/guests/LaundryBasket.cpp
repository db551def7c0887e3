/*
 * Passes the basket from guest to player on a touch: the push onto the player's stack decides, and
 * only when it succeeds is the guest told and the flight started.
 */
#include "game/guests/LaundryBasket.h"

#include "game/guests/Customer.h"
#include "game/world/ArcadeIdleTriggers/ItemFlights.h"
#include "game/world/ArcadeIdleTriggers/PlayerZone.h"
#include "game/world/ResourceSystem/Resource.h"
#include "game/world/StorageSystem/Stackpack.h"

using namespace Engine;

void LaundryBasket::Start() {
	if (Customer* guest = GetObject().GetComponentInParent<Customer>()) customer = HandleOf(*guest);
}

void LaundryBasket::ToggleCollision(bool toggle) {
	if (auto* shape = GetComponent<Collider>()) shape->SetEnabled(toggle);
}

void LaundryBasket::OnTriggerEnter(Collider& other) {
	Stackpack* stack = PlayerStackOf(other);
	Resource* item = GetComponent<Resource>();
	// Push stands last because it is the step with an effect; a failed check before it leaves both
	// the stack and the basket as they were.
	if (!stack || !item || !stack->Push(*item)) return;
	// Off before the flight begins, so the basket does not set off another touch on its way.
	ToggleCollision(false);
	if (Customer* guest = customer.Get()) guest->LaundryTaken();
	ItemFlights::OntoStack(*item, *stack, true, false, ItemFlights::Sound::None);
}
