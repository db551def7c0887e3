#include "game/world/MoneyLayoutSaver.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "game/world/Cash.h"

using namespace Engine;

namespace {
// A frame after it appears: shape on, and a kick up and a little sideways with the same spin.
void Wake(Handle<SceneObject> note) {
	SceneObject* o = note.Get();
	if (!o) return;
	if (auto* cash = o->GetComponent<Cash>()) cash->ToggleCollision(true);
	if (auto* body = o->GetComponent<Rigidbody>()) {
		const Vec3 r = Random::InsideUnitSphere();
		const Vec3 kick =
		    Vec3{r.x * MoneyLayoutSaver::KickSideways, std::abs(r.y), r.z * MoneyLayoutSaver::KickSideways} *
		    MoneyLayoutSaver::KickForce;
		body->AddForce(kick, ForceMode::Impulse);
		body->AddTorque(kick, ForceMode::Impulse);
	}
}
} // namespace

// The children are the pile's notes; counted without refreshing the pile's own element list, since
// this runs every frame and the pile rebuilds its layout when it sees its list is stale.
size_t MoneyLayoutSaver::NoteCount() const {
	const auto* pile = layoutGroup.Get();
	return pile ? pile->GetTransform().Children().size() : 0;
}

std::string MoneyLayoutSaver::OnSave() {
	return FormatInt(static_cast<long long>(NoteCount()));
}

void MoneyLayoutSaver::OnLoad(const std::string& data) {
	auto* pile = layoutGroup.Get();
	if (!pile || !cashTemplate.IsValid()) return;
	std::optional<int> saved = TryParseInt(data);
	if (!saved || *saved < 0 || *saved > MaxNotes) {
		Log::Warning(std::string(MalformedLine) + data);
		return;
	}
	pile->PopulateElementsFromChildren();
	const int missing = *saved - static_cast<int>(pile->LayoutElements.size());
	Transform& base = pile->GetTransform();
	for (int i = 0; i < missing; ++i) {
		SceneObject* note = Instantiate(cashTemplate, &base).Get();
		if (!note) continue;
		Transform& t = note->GetTransform();
		t.SetLocalPosition({});
		t.SetLocalRotation(Quat::Identity());
		t.SetLocalScale(Vec3::One());
		Handle<SceneObject> h = note->GetHandle();
		Tw::DelayedCall(0.0f, [h] { Wake(h); });
	}
	pile->RebuildLayout();
}
