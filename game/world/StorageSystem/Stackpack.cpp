#include "game/world/StorageSystem/Stackpack.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/tween/TransformTweens.h"

using namespace Engine;

Transform* Stackpack::LayoutTransform() const {
	auto* l = layout.Get();
	return l ? &l->GetTransform() : nullptr;
}

void Stackpack::RebuildLayout() const {
	if (auto* l = layout.Get()) l->RebuildLayout();
}

bool Stackpack::Push(Resource& resource) {
	Transform* base = LayoutTransform();
	if (!base || !Put(resource.data, 1)) return false;
	Transform& t = resource.GetTransform();
	t.SetParent(base, true);
	Tw::DOLocalRotateQuaternion(t, Quat::Identity(), PushTurnSeconds);
	resource.ToggleCollision(false);
	resourceStack.push_back(HandleOf(resource));
	return true;
}

Resource* Stackpack::TakeAt(size_t index) {
	Resource* item = resourceStack[index].Get();
	// An item destroyed behind the stack's back (a guest consumed it) still holds its count; drop
	// both so the pile and the counts stay in step.
	if (!item) {
		resourceStack.erase(resourceStack.begin() + static_cast<long>(index));
		return nullptr;
	}
	if (Get(item->data, 1) == 0) return nullptr;
	resourceStack.erase(resourceStack.begin() + static_cast<long>(index));
	return item;
}

void Stackpack::ReleaseToRoot(Resource& resource) const {
	Transform& t = resource.GetTransform();
	if (t.Parent() && t.Parent() == LayoutTransform()) t.SetParent(nullptr, true);
	resource.ToggleCollision(true);
}

Resource* Stackpack::Pop() {
	if (resourceStack.empty()) return nullptr;
	Resource* item = TakeAt(resourceStack.size() - 1);
	if (item) ReleaseToRoot(*item);
	return item;
}

Resource* Stackpack::PopWithExcept(const std::vector<const ResourceSO*>& exceptedResourceSOs) {
	for (size_t i = resourceStack.size(); i-- > 0;) {
		Resource* r = resourceStack[i].Get();
		if (r && std::find(exceptedResourceSOs.begin(), exceptedResourceSOs.end(), r->data) != exceptedResourceSOs.end())
			continue;
		Resource* item = TakeAt(i);
		if (item) ReleaseToRoot(*item);
		return item;
	}
	return nullptr;
}

Resource* Stackpack::Pop(const ResourceSO* kind) {
	for (size_t i = resourceStack.size(); i-- > 0;) {
		Resource* r = resourceStack[i].Get();
		if (r && r->data == kind) return TakeAt(i);
	}
	return nullptr;
}

const ResourceSO* Stackpack::LastItem() const {
	if (resourceStack.empty()) return nullptr;
	Resource* top = resourceStack.back().Get();
	return top ? top->data : nullptr;
}

void Stackpack::Clear() {
	Backpack::Clear();
	for (size_t i = resourceStack.size(); i-- > 0;)
		if (Resource* r = resourceStack[i].Get()) Destroy(r->Object());
	resourceStack.clear();
}
