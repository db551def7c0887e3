#include "game/guests/FacilityNotes.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/LayoutSystem/LayoutGroup3D.h"
#include "game/world/Cash.h"

using namespace Engine;
using TamrokGame::LayoutSystem::LayoutGroup3D;

namespace FacilityNotes {

int NotesFor(float amount, float noteValue) {
	if (amount <= 0.0f || noteValue <= 0.0f) return 0;
	return static_cast<int>(std::ceil(amount / noteValue));
}

namespace {
// One note at the pile's next free slot, grown in after `delay`; null when the template makes none.
SceneObject* Lay(LayoutGroup3D& pile, const Prefab& note, float delay) {
	const Vec3 at = pile.GetTransform().Position() + pile.GetNextOffset();
	SceneObject* o = Instantiate(note, at, Quat::Identity(), &pile.GetTransform()).Get();
	if (!o) return nullptr;
	Transform& t = o->GetTransform();
	t.SetLocalScale(Vec3::Zero());
	Tw::DOScale(t, Vec3::One(), PopSeconds).SetDelay(delay);
	if (auto* body = o->GetComponent<Rigidbody>()) {
		const Vec3 v = Random::InsideUnitSphere();
		const Vec3 kick{SideKick * v.x, UpKick * std::abs(v.y), SideKick * v.z};
		body->AddForce(kick, ForceMode::Impulse);
		body->AddTorque(kick, ForceMode::Impulse);
	}
	return o;
}
} // namespace

void Spawn(LayoutGroup3D& pile, const Prefab& note, float amount) {
	if (amount <= 0.0f || !note.IsValid()) return;
	// The note's worth is read off the first one made; the pile is not rebuilt between the notes
	// of one visit, so they all start from the same slot and spill from there.
	SceneObject* first = Lay(pile, note, 0.0f);
	const Cash* cash = first ? first->GetComponent<Cash>() : nullptr;
	const int count = NotesFor(amount, cash ? cash->money : 0.0f);
	if (count == 0) {
		if (first) Destroy(*first);
		return;
	}
	for (int i = 1; i < count; ++i)
		Lay(pile, note, PopStagger * static_cast<float>(i));
}

} // namespace FacilityNotes
