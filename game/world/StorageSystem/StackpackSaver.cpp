#include "game/world/StorageSystem/StackpackSaver.h"

#include "engine/core/Runtime.h"

using namespace Engine;

void StackpackSaver::OnLoad(const std::string& data) {
	StorageSaver::OnLoad(data);
	Stackpack* stack = stackpack();
	if (!stack) return;
	auto* layout = stack->layout.Get();
	if (!layout) return;
	Transform& base = layout->GetTransform();
	for (const auto& [kind, count] : stack->Resources()) {
		if (!kind->model3D.IsValid()) continue;
		for (int i = 0; i < count; ++i) {
			SceneObject* item = Instantiate(kind->model3D, &base).Get();
			if (!item) continue;
			item->GetTransform().SetLocalPosition({});
			item->GetTransform().SetLocalEulerAngles(layout->defaultRotation);
			if (auto* r = item->GetComponent<Resource>()) {
				r->ToggleCollision(false);
				stack->AppendLoaded(*r);
			}
		}
	}
	layout->RebuildLayout();
}
