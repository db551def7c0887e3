/*
 * Takes money from the store tick by tick and throws it as notes whose landing or return settles
 * the counts. A throw lowers count and raises inFlight; a landing credits the area and lowers
 * inFlight; a refund lowers inFlight and, within the same epoch, raises count again.
 */
#include "game/world/PurchaseSystem/PaymentTrigger.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/world/Player.h"
#include "game/world/PurchaseSystem/ThrownNote.h"

using namespace Engine;

// With 5 per note, 3.7 money and a count of 10 the take is 3. Money beyond int's range is capped
// before the cast, which would otherwise be undefined, and a negative count gives 0.
int NoteAmount(int moneyPerNote, float money, int count) {
	const float whole = std::floor(std::max(money, 0.0f));
	const int wholeMoney = whole >= 2147483647.0f ? 2147483647 : static_cast<int>(whole);
	return std::max(0, std::min({moneyPerNote, wholeMoney, count}));
}

void PaymentTrigger::OnTriggerStay(Collider& other, float stepTime) {
	if (!other.CompareTag(Player::PlayerTag)) return;
	const int amount = NoteAmount(MoneyPerNote(), SaveData::Money(), count);
	if (amount <= 0) return;
	Player* player = other.GetComponent<Player>();
	if (!player) return;
	if (NeedsStillPlayer() && !player->IsStationary()) return;
	Vec3 goal;
	if (!AreaPosition(goal)) return;
	// Reached only once a payment is possible. With steps of 0.04 s the note goes on the third
	// step, at 0.12 s.
	timer += stepTime;
	if (timer <= TickSeconds) return;
	timer = 0.0f;
	count -= amount;
	SaveData::SetMoney(SaveData::Money() - static_cast<float>(amount));
	ChangeInFlight(amount);
	Throw(*player, amount, goal);
}

void PaymentTrigger::ChangeInFlight(int delta) {
	inFlight += delta;
	AreaInFlight(inFlight);
}

void PaymentTrigger::Throw(const Player& player, int amount, Vec3 goal) {
	Handle<PaymentTrigger> self = HandleOf(*this);
	const int thrownAt = epoch;
	ThrownNote::Throw(
	    player, goal, amount,
	    // Lands and credits even after the player has left, so no thrown money is lost.
	    [self](int paid) {
		    PaymentTrigger* t = self.Get();
		    // A refused credit leaves inFlight alone, so the refund can take the amount off once.
		    if (!t || !t->Credit(paid)) return false;
		    t->ChangeInFlight(-paid);
		    return true;
	    },
	    [self, thrownAt](int back) {
		    PaymentTrigger* t = self.Get();
		    if (!t) return;
		    t->ChangeInFlight(-back);
		    // With a price of 10 and a note of 2 in the air, count is 8; a fresh copy of the price
		    // makes it 10 again, and adding the refund to that would ask for 12.
		    if (t->epoch == thrownAt) t->count += back;
	    });
}
