#include "game/world/StorageSystem/StackpackSaver.h"

#include "engine/core/Runtime.h"

using namespace Engine;

std::string StackpackSaver::OnSave() {
	return pending ? *pending : StorageSaver::OnSave();
}

void StackpackSaver::OnLoad(const std::string& data) {
	if (started)
		Rebuild(data);
	else
		pending = data;
}

void StackpackSaver::Start() {
	started = true;
	if (!pending) return;
	std::string data = std::move(*pending);
	pending.reset();
	Rebuild(data);
}

void StackpackSaver::Rebuild(const std::string& data) {
	StorageSaver::OnLoad(data);
	Stackpack* stack = stackpack();
	if (!stack) return;
	auto* layout = stack->layout.Get();
	if (!layout) return;
	Transform& base = layout->GetTransform();
	const Storage::Counts counts = stack->Resources(); // a copy: a count without an object is taken back
	for (const auto& [kind, count] : counts)
		for (int i = 0; i < count; ++i) {
			SceneObject* item = kind->model3D.IsValid() ? Instantiate(kind->model3D, &base).Get() : nullptr;
			Resource* r = item ? item->GetComponent<Resource>() : nullptr;
			if (!r) {
				// A kind with no item template: no object can stand for the count, so it goes.
				if (item) Destroy(*item);
				stack->Get(kind, 1);
				continue;
			}
			item->GetTransform().SetLocalPosition({});
			item->GetTransform().SetLocalEulerAngles(layout->defaultRotation);
			r->ToggleCollision(false);
			stack->AppendLoaded(*r);
		}
	layout->RebuildLayout();
}
