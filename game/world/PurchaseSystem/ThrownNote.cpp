#include "game/world/PurchaseSystem/ThrownNote.h"

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/world/Player.h"
#include "game/world/PlayerSeams.h"

using namespace Engine;

namespace {

// Notes still in the air, so a scene unload or a quit can refund them while the store and the bus
// are still there: by the time the notes' own OnDestroy runs at teardown, both may be gone.
struct NotesInFlight : RuntimeSystem {
	std::vector<Handle<ThrownNote>> notes;

	// Before the save system's pass at an unload or the quit, so the records it writes already
	// have the refunds (money back in the wallet, nothing left in flight to the area).
	NotesInFlight() { order = -10; }

	void RefundWhere(const Scene* scene) {
		std::vector<Handle<ThrownNote>> snapshot;
		snapshot.swap(notes);
		for (const auto& h : snapshot)
			if (ThrownNote* n = h.Get()) {
				if (!scene || &n->Object().GetScene() == scene)
					n->Refund();
				else
					notes.push_back(h);
			}
	}
	void SceneUnloading(Scene& scene) override { RefundWhere(&scene); }
	void Shutdown() override { RefundWhere(nullptr); }
	void Track(ThrownNote& note) {
		std::erase_if(notes, [](const Handle<ThrownNote>& h) { return !h.IsAlive() || h->IsSettled(); });
		notes.push_back(HandleOf(note));
	}
};

} // namespace

void ThrownNote::Throw(const Player& player, Vec3 goal, int amount, Land land, Refunded refunded) {
	const Vec3 from = player.GetTransform().Position();
	SceneObject* object = player.cashTemplate.IsValid()
	                          ? Instantiate(player.cashTemplate, from, Quat::Identity()).Get()
	                          : &CreateObject("Cash");
	if (!object) object = &CreateObject("Cash");
	// The note starts inside the player: it must never count as money picked up.
	if (auto* note = object->GetComponent<ICollectableNote>()) note->SetCollectable(false);
	object->GetTransform().SetPosition(from);
	ThrownNote& note = object->AddComponent<ThrownNote>();
	note.amount = amount;
	note.land = std::move(land);
	note.refunded = std::move(refunded);
	Runtime::Current().Get<NotesInFlight>().Track(note);

	Handle<ThrownNote> h = HandleOf(note);
	Tw::DOJump(object->GetTransform(), goal, JumpPower, 1, FlightSeconds)
	    .SetLink(*object)
	    .OnComplete([h] {
		    if (ThrownNote* n = h.Get()) n->Landed();
	    })
	    // A flight killed from outside (a kill-all before a level load) never lands: give the
	    // money back and take the note away rather than leave it hanging in the air.
	    .OnKill([h] {
		    ThrownNote* n = h.Get();
		    if (!n || n->settled) return;
		    n->Refund();
		    Destroy(n->Object());
	    });
}

void ThrownNote::Landed() {
	if (settled) return;
	settled = true;
	Destroy(Object());
	if (land && land(amount)) return;
	// The area went away while the note flew: the money goes back instead of vanishing.
	settled = false;
	Refund();
}

void ThrownNote::Refund() {
	if (settled) return;
	settled = true;
	SaveData::SetMoney(SaveData::Money() + static_cast<float>(amount));
	if (refunded) refunded(amount);
}
