/*
 * Gives the worker's graph its queries and actions on towels, dirt and the mop. A towel is made at
 * the depot and pushed onto the stack, and later popped and flown to a bath. The stack's contents
 * change at once while jumps and scaling catch up afterwards, so the counts do not wait for an
 * animation. Stack updates also drive the carrying pose.
 */
#include "game/guests/Staff/Janitor.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/framework/ExtensionMethods.h"
#include "game/guests/BathSystem/Bath.h"
#include "game/guests/CleanableObject.h"
#include "game/world/ResourceSystem/Resource.h"
#include "game/world/ResourceSystem/ResourceSO.h"
#include "game/world/StorageSystem/Stackpack.h"

void Janitor::Start() {
	_startPosition = GetTransform().Position();
	// An animator on the worker itself replaces the inspector's; without one, the inspector's
	// stays.
	if (auto* a = GetComponent<Engine::Animator>()) animator = Engine::HandleOf(*a);
	if (Stackpack* stack = stackpack.Get())
		stack->OnUpdate.AddListener(Engine::HandleOf(*this), &Janitor::OnStackUpdated);
}

void Janitor::OnDestroy() {
	if (Stackpack* stack = stackpack.Get())
		stack->OnUpdate.RemoveListener(Engine::HandleOf(*this), &Janitor::OnStackUpdated);
}

void Janitor::OnStackUpdated(Storage& storage) {
	if (Engine::Animator* a = animator.Get()) a->SetBool("Carry", !storage.Resources().empty());
}

int Janitor::TowelCount() const {
	const Stackpack* stack = stackpack.Get();
	return stack ? static_cast<int>(stack->Resources().size()) : 0;
}

int Janitor::StackCapacity() const {
	const Stackpack* stack = stackpack.Get();
	return stack ? stack->capacity : 0;
}

CleanableObject* Janitor::GetDirtyObject() const {
	for (const auto& h : cleanableObjects)
		if (CleanableObject* o = h.Get(); o && !o->isCleaned) return o;
	return nullptr;
}

int Janitor::GetNeededTowelCount() const {
	int needed = 0;
	// Baths that are gone are not counted: of three live baths with one towel laid, the result is
	// 2.
	for (const auto& h : baths)
		if (const Bath* b = h.Get(); b && !b->hasTowel) ++needed;
	return needed;
}

Bath* Janitor::GetBathNeedsTowel() const {
	const Stackpack* stack = stackpack.Get();
	if (!stack || !stack->HasItem()) return nullptr;
	for (const auto& h : baths)
		if (Bath* b = h.Get(); b && !b->hasTowel) return b;
	return nullptr;
}

void Janitor::GetTowel() {
	Stackpack* stack = stackpack.Get();
	const Engine::Transform* depot = towelDepot.Get();
	if (!stack || !depot || !resourceSO || !resourceSO->model3D.IsValid()) return;
	Engine::SceneObject* made =
	    Engine::Instantiate(resourceSO->model3D, depot->Position(), Engine::Quat::Identity()).Get();
	Resource* towel = made ? made->GetComponent<Resource>() : nullptr;
	if (!towel) return;
	// A refused towel is destroyed here, or it would be left lying at the depot.
	if (!stack->Push(*towel)) {
		Engine::Destroy(*made);
		return;
	}
	Engine::Transform* layout = stack->LayoutTransform();
	if (!layout) return;
	const Engine::Vec3 offset = stack->layout.Get() ? stack->layout.Get()->GetNextOffset() : Engine::Vec3{};
	// The layout is rebuilt when the jump lands, half a second later; the stack may be gone by
	// then, hence the handle.
	ExtensionMethods::JumpTo(towel->GetTransform(), *layout, JumpStrength, FetchSeconds, offset)
	    .OnComplete([s = Engine::HandleOf(*stack)] {
		    if (Stackpack* st = s.Get()) st->RebuildLayout();
	    });
	ExtensionMethods::RotateTo(towel->GetTransform(), *layout, FetchSeconds);
}

void Janitor::SetTowel(Bath& bath) {
	Stackpack* stack = stackpack.Get();
	Resource* towel = stack ? stack->Pop(resourceSO) : nullptr;
	if (!towel) return;
	bath.AddTowel();
	Engine::Transform& t = towel->GetTransform();
	// Taken out of the stack's hierarchy, so the worker's movement no longer carries it along.
	t.SetParent(nullptr, true);
	Engine::Tw::DOScale(t, 0.0f, LaySeconds);
	const Engine::Handle<Engine::SceneObject> item = Engine::HandleOf(towel->GetObject());
	// Destroys the used towel and rebuilds the stack's layout. It runs when the jump ends, or at
	// once when the bath has no towel model to jump to, since no jump would then call it.
	auto finish = [item, s = Engine::HandleOf(*stack)] {
		if (Engine::SceneObject* o = item.Get()) Engine::Destroy(*o);
		if (Stackpack* st = s.Get()) st->RebuildLayout();
	};
	Engine::SceneObject* towelModel = bath.towel.Get();
	if (!towelModel) {
		finish();
		return;
	}
	ExtensionMethods::JumpTo(t, towelModel->GetTransform(), JumpStrength, LaySeconds).OnComplete(finish);
}

void Janitor::ToggleMop(bool value) {
	Engine::Transform* m = mop.Get();
	if (!m) return;
	// Activated before it grows and deactivated only after shrinking to zero, so both movements
	// can be seen.
	if (value) m->GetObject().SetActive(true);
	Engine::Tw::DOScale(*m, value ? 1.0f : 0.0f, MopSeconds).OnComplete([h = Engine::HandleOf(*m), value] {
		if (Engine::Transform* t = h.Get(); t && !value) t->GetObject().SetActive(false);
	});
}

void Janitor::ClearStackpack() {
	if (Stackpack* stack = stackpack.Get()) stack->Clear();
}
