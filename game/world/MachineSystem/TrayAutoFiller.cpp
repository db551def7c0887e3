#include "game/world/MachineSystem/TrayAutoFiller.h"

#include "engine/core/Runtime.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/ExtensionMethods.h"

using namespace Engine;

void TrayAutoFiller::FixedUpdate(float stepTime) {
	Tray* target = tray.Get();
	if (!target || !target->HasCapacity()) return;
	timer += stepTime;
	if (timer < fillInterval) return;
	timer = 0.0f;
	Fill(*target);
}

void TrayAutoFiller::Fill(Tray& target) {
	const ResourceSO* kind = ExtensionMethods::Random(resourceSOs);
	if (!kind || !kind->model3D.IsValid()) return;
	Transform& base = target.LayoutTransform();
	SceneObject* item = Instantiate(kind->model3D, target.GetNextPosition(),
	                                Quat::Euler(target.GetNextLayoutRotation()), &base)
	                        .Get();
	auto* r = item ? item->GetComponent<Resource>() : nullptr;
	// A kind the tray refuses is destroyed at once: left under the layout it would take a slot and
	// sit there for ever, since nothing would ever pop it.
	if (!r || !target.AddItem(*r)) {
		if (item) Destroy(*item);
		target.RebuildLayout();
		return;
	}
	Vec3 scale = item->GetTransform().LocalScale();
	item->GetTransform().SetLocalScale(Vec3::Zero());
	Tw::DOScale(item->GetTransform(), scale, PopSeconds);
	target.RebuildLayout();
}
