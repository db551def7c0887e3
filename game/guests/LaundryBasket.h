#pragma once
// The basket a guest holds out while its laundry need plays; itself a carried item of dirty
// laundry. The player touching it takes it onto the stack (a full stack refuses it and it stays in
// the guest's hand for a later touch) and the guest, found on the basket's parents, is told.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"

class Customer;

class LaundryBasket : public Engine::Component {
public:
	Engine::Handle<Customer> customer; // found at the first frame on this object or its parents

	void ToggleCollision(bool toggle);

protected:
	void Start() override;
	void OnTriggerEnter(Engine::Collider& other) override;
};
