#pragma once
// The paying zone of a money-fed area. While a player stands in it, every 0.1 s it takes up to the
// area's amount per note from the store and throws a note to the area. Money leaves the store at the
// throw and reaches the area on landing, so `count` runs ahead of the area's price while notes are
// in the air; a note that never lands gives its money back and its amount back to `count`.
// The four kinds differ in their area, the amount per note, whether the player must stand still
// and what a landing feels like.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

class Player;

class PaymentTrigger : public Engine::Component {
public:
	static constexpr float TickSeconds = 0.1f;

	int Count() const { return count; }
	int InFlight() const { return inFlight; } // money thrown and not yet landed or refunded

protected:
	void OnTriggerStay(Engine::Collider& other, float stepTime) override;

	// The most money one note carries (> 0 to pay at all).
	virtual int MoneyPerNote() const = 0;
	virtual bool NeedsStillPlayer() const { return true; }
	// Where the notes fly; nothing when the area is missing (the zone then takes nothing).
	virtual bool AreaPosition(Engine::Vec3& position) const = 0;
	// Credits a landed note; false when the area is gone.
	virtual bool Credit(int amount) = 0;
	// The money still owed by the area, copied into `count` when the kind says so.
	virtual int AreaPrice() const = 0;
	// The money now on its way to the area, at every throw, landing and refund: a kind whose area
	// is saved counts it in the record as paid, since it has already left the wallet.
	virtual void AreaInFlight(int /*amount*/) {}
	void CopyPrice() {
		count = AreaPrice();
		++epoch;
	}

	// Step time while a player can pay; idle steps leave it alone. Reset, not carried over, at
	// each note, so a hitch throws one note rather than a burst.
	float timer = 0.0f;
	int count = 0; // money still to send

private:
	void Throw(const Player& player, int amount, Engine::Vec3 goal);
	void ChangeInFlight(int delta);

	// Bumped at each copy of the price: a refund arriving after a fresh copy must not add its
	// amount again, since the copy already counts it as owed.
	int epoch = 0;
	int inFlight = 0;
};

// One tick's take: the least of moneyPerNote, the whole part of money, and count; 0 means the tick
// does nothing. Pure, so a fraction of money or the last note is tested without a scene.
int NoteAmount(int moneyPerNote, float money, int count);
