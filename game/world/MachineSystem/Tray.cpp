/*
 * Keeps a list of item handles in step with the items' parenting under the layout, the count label
 * and the change events. Items enter through an add or a fill and leave by a pop or a clear, and
 * the list is updated before listeners run, so they see the new count. An item destroyed elsewhere
 * still counts until a pop reaches it or the tray is cleared.
 */
#include "game/world/MachineSystem/Tray.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Format.h"
#include "game/framework/ExtensionMethods.h"
#include "game/world/ResourceSystem/ClothFolding.h"

using namespace Engine;
using TamrokGame::LayoutSystem::LayoutGroup3D;

void Tray::Awake() {
	if (auto* group = Layout()) group->RebuildLayout();
	if (boxCollider.IsNull())
		if (auto* box = GetComponent<BoxCollider>()) boxCollider = HandleOf(*box);
	if (auto* box = boxCollider.Get()) box->isTrigger = true;
	if (auto* t = capacityText.Get()) t->SetText("/" + FormatInt(capacity));
}

LayoutGroup3D* Tray::Layout() {
	// Resolved on first use, not only at wake: a saved count is restored before any Awake runs.
	if (layout.IsNull())
		if (auto* group = GetComponent<LayoutGroup3D>()) layout = HandleOf(*group);
	return layout.Get();
}

Transform& Tray::LayoutTransform() {
	auto* group = Layout();
	return group ? group->GetTransform() : GetTransform();
}

void Tray::RebuildLayout() {
	if (auto* group = Layout()) group->RebuildLayout();
}

bool Tray::HasFilter(const ResourceSO* kind) const {
	return filters.empty() || std::find(filters.begin(), filters.end(), kind) != filters.end();
}

bool Tray::Contains(const ResourceSO* kind) const {
	return std::any_of(resources.begin(), resources.end(), [&](const auto& h) {
		Resource* r = h.Get();
		return r && r->data == kind;
	});
}

void Tray::ShowCount() {
	if (auto* t = countText.Get()) t->SetText(FormatInt(Count()));
}

// The label is written last, so it shows the right count even if a listener adds or takes an item.
void Tray::Announce() {
	onTrayChanged.Invoke(IsFull());
	ShowCount();
}

bool Tray::AddItem(Resource& resource) {
	if (!HasFilter(resource.data) || Count() >= capacity) return false;
	// The item is listed and under the layout before the announcement, because a listener may pop
	// it at once.
	resources.push_back(HandleOf(resource));
	resource.GetTransform().SetParent(&LayoutTransform(), true);
	Announce();
	return true;
}

Resource* Tray::PopItem() {
	// An item destroyed while on the tray (a guest took it by hand) is dropped from the top first,
	// so a pop never hands back a dead item.
	while (!resources.empty() && !resources.back().IsAlive())
		resources.pop_back();
	if (resources.empty()) return nullptr;
	Resource* item = resources.back().Get();
	resources.pop_back();
	Transform& t = item->GetTransform();
	// Only an item still under the layout is moved to the root; one already moved elsewhere keeps
	// its parent.
	if (t.Parent() == &LayoutTransform()) t.SetParent(nullptr, true);
	if (IsEmpty())
		onTrayEmptied.Invoke();
	else
		onTrayChanged.Invoke(IsFull());
	ShowCount();
	return item;
}

void Tray::ClearItems() {
	for (size_t i = resources.size(); i-- > 0;)
		if (Resource* r = resources[i].Get()) Destroy(r->Object());
	// Emptied before the events, so listeners see a count of 0.
	resources.clear();
	onTrayChanged.Invoke(IsFull());
	onTrayEmptied.Invoke();
	ShowCount();
}

Vec3 Tray::GetNextPosition() {
	auto* group = Layout();
	return group ? group->GetNextPosition() : GetTransform().Position();
}

Vec3 Tray::GetNextLayoutRotation() {
	auto* group = Layout();
	return group ? group->GetNextRotation() : Vec3{};
}

// Held items stay. With 4 of 4 held, raising this to 6 announces "not full", which lets a waiting
// machine re-check.
void Tray::SetCapacity(int value) {
	capacity = value;
	if (auto* t = capacityText.Get()) t->SetText("/" + FormatInt(capacity));
	onTrayChanged.Invoke(IsFull());
}

void Tray::FillWithCollectable(int count) {
	if (filters.empty()) return;
	Transform& base = LayoutTransform();
	for (int i = 0; i < count; ++i) {
		const ResourceSO* kind = ExtensionMethods::Random(filters);
		// A kind without a model is skipped, so fewer than `count` items may appear.
		if (!kind || !kind->model3D.IsValid()) continue;
		SceneObject* item = Instantiate(kind->model3D, base.Position(), Quat::Identity()).Get();
		auto* r = item ? item->GetComponent<Resource>() : nullptr;
		if (!r) continue;
		r->ToggleCollision(false);
		item->GetTransform().SetParent(&base, true);
		resources.push_back(HandleOf(*r));
		Handle<SceneObject> h = item->GetHandle();
		// A frame later, once the item's own start has folded it, show it hanging.
		Tw::DelayedCall(0.0f, [h] {
			if (auto* o = h.Get()) ClothFolding::UnfoldItem(*o);
		});
	}
	RebuildLayout();
	// One announcement covers the whole batch, after the layout has been rebuilt.
	Announce();
}
