/*
 * Keeps two records in step: the counts held by Storage and the list of carried objects. Push
 * takes a count before it adds a list entry, and TakeAt gives up the count before it removes one.
 * Pushes and pops first call ReturnLostPlaces, so they work on a list without destroyed items.
 * Update makes the same call each frame for stacks nobody touches.
 */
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

std::vector<Handle<Resource>> Stackpack::ResourceStack() const {
	std::vector<Handle<Resource>> items;
	items.reserve(resourceStack.size());
	for (const Carried& c : resourceStack)
		items.push_back(c.item);
	return items;
}

void Stackpack::ReturnLostPlaces() {
	// Walks from the top down, so erasing an entry does not shift the ones still to be visited.
	for (size_t i = resourceStack.size(); i-- > 0;) {
		if (resourceStack[i].item.IsAlive()) continue;
		const ResourceSO* kind = resourceStack[i].kind;
		resourceStack.erase(resourceStack.begin() + static_cast<long>(i));
		// Calls Storage directly, passing by Backpack's empty check and its log line. The kind was
		// copied beforehand because the entry is already erased.
		Storage::Get(kind, 1);
	}
}

void Stackpack::Update(float) {
	ReturnLostPlaces();
}

bool Stackpack::Push(Resource& resource) {
	ReturnLostPlaces();
	Transform* base = LayoutTransform();
	// The layout is tested before Put, so a stack without one takes no count that would then lack
	// an item.
	if (!base || !Put(resource.data, 1)) return false;
	Transform& t = resource.GetTransform();
	t.SetParent(base, true);
	Tw::DOLocalRotateQuaternion(t, Quat::Identity(), PushTurnSeconds);
	resource.ToggleCollision(false);
	resourceStack.push_back({HandleOf(resource), resource.data});
	return true;
}

Resource* Stackpack::TakeAt(size_t index) {
	Resource* item = resourceStack[index].item.Get();
	if (!item || Get(resourceStack[index].kind, 1) == 0) return nullptr;
	resourceStack.erase(resourceStack.begin() + static_cast<long>(index));
	return item;
}

void Stackpack::ReleaseToRoot(Resource& resource) const {
	Transform& t = resource.GetTransform();
	// Detaches the item only while it still hangs under the pile; one that has been given another
	// parent keeps it.
	if (t.Parent() && t.Parent() == LayoutTransform()) t.SetParent(nullptr, true);
	resource.ToggleCollision(true);
}

Resource* Stackpack::Pop() {
	ReturnLostPlaces();
	if (resourceStack.empty()) return nullptr;
	Resource* item = TakeAt(resourceStack.size() - 1);
	if (item) ReleaseToRoot(*item);
	return item;
}

Resource* Stackpack::PopWithExcept(const std::vector<const ResourceSO*>& exceptedResourceSOs) {
	ReturnLostPlaces();
	// Searches from the top: with A, B, C from the bottom up and C excepted, B is taken and A and
	// C keep their order.
	for (size_t i = resourceStack.size(); i-- > 0;) {
		const ResourceSO* kind = resourceStack[i].kind;
		if (std::find(exceptedResourceSOs.begin(), exceptedResourceSOs.end(), kind) !=
		    exceptedResourceSOs.end())
			continue;
		Resource* item = TakeAt(i);
		if (item) ReleaseToRoot(*item);
		return item;
	}
	return nullptr;
}

Resource* Stackpack::Pop(const ResourceSO* kind) {
	ReturnLostPlaces();
	for (size_t i = resourceStack.size(); i-- > 0;)
		if (resourceStack[i].kind == kind) return TakeAt(i);
	return nullptr;
}

const ResourceSO* Stackpack::LastItem() const {
	// Being const, this cannot drop destroyed entries as the pops do, so it steps over them to the
	// highest live item.
	for (size_t i = resourceStack.size(); i-- > 0;)
		if (resourceStack[i].item.IsAlive()) return resourceStack[i].kind;
	return nullptr;
}

void Stackpack::Clear() {
	Backpack::Clear();
	for (size_t i = resourceStack.size(); i-- > 0;)
		if (Resource* r = resourceStack[i].item.Get()) Destroy(r->Object());
	// The counts are already gone, so the entries must go too; otherwise ReturnLostPlaces would
	// find the destroyed items and try to give their counts back again.
	resourceStack.clear();
}
