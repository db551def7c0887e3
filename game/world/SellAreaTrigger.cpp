/*
 * Drives the counter from the trigger callbacks: each stay step may move one item from the
 * player's stack to the layout, and the exit closes the visit. The time field paces the steps,
 * count both limits the visit and picks the next place on the layout, and isAnimating makes both
 * callbacks return early until the closing sequence completes.
 */
#include "game/world/SellAreaTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/ExtensionMethods.h"
#include "game/world/Player.h"
#include "game/world/ResourceSystem/Resource.h"

using namespace Engine;
using TamrokGame::LayoutSystem::LayoutGroup3D;

LayoutGroup3D* SellAreaTrigger::SellLayout() const {
	SellArea* area = sellArea.Get();
	return area ? area->layoutGroup.Get() : nullptr;
}

void SellAreaTrigger::OnTriggerStay(Collider& other, float stepTime) {
	SellArea* area = sellArea.Get();
	if (!area || !other.CompareTag(Player::PlayerTag) || count >= area->capacity || isAnimating) return;
	Player* player = other.GetComponent<Player>();
	LayoutGroup3D* layout = area->layoutGroup.Get();
	if (!player || !layout) return;
	time += stepTime;
	if (time < TickSeconds) return;
	// Reset to zero instead of keeping the remainder, so one long step lays a single item. The
	// reset comes before the pop, so an empty stack is also tried once per tick and not on every
	// step.
	time = 0.0f;
	Stackpack* stack = player->stackpack.Get();
	Resource* item = stack ? stack->Pop() : nullptr;
	if (!item) return;
	// LayItem reads count to choose the offset, so the increment must follow it: the first item
	// gets place 0.
	LayItem(*item, *layout);
	++count;
}

void SellAreaTrigger::LayItem(Resource& item, LayoutGroup3D& layout) {
	// Stackpack::Pop has just switched the contact shape on for a loose item; on the counter it
	// has to be off again.
	item.ToggleCollision(false);
	Transform& moved = item.GetTransform();
	Transform& base = layout.GetTransform();
	// Parented at once rather than at the sequence's first step, so an item taken in the frame the
	// player leaves already counts as laid on the counter.
	moved.SetParent(&base, true);
	Handle<LayoutGroup3D> h = HandleOf(layout);
	Tw::Sequence seq = Tw::NewSequence();
	seq.AppendInterval(ParentDelay);
	seq.Append(ExtensionMethods::JumpTo(moved, base, JumpStrength, JumpSeconds, layout.GetNextOffset(count)));
	// Joined to the hop, so both run together after the 0.02 s delay, and the layout is rebuilt
	// about 0.52 s after the item was taken.
	seq.Join(Tw::DORotate(moved, layout.ElementDefaultRotation, JumpSeconds));
	seq.SetLink(item.Object());
	seq.AppendCallback([h] {
		if (LayoutGroup3D* l = h.Get()) l->RebuildLayout();
	});
}

void SellAreaTrigger::OnTriggerExit(Collider& other) {
	if (!other.CompareTag(Player::PlayerTag) || count == 0 || isAnimating) return;
	Tw::Sequence seq = Tw::NewSequence();
	isAnimating = true;
	seq = AnimationStart(seq);
	seq = AnimationEnd(seq);
	Handle<SellAreaTrigger> self = HandleOf(*this);
	seq.SetLink(Object());
	seq.OnComplete([self] {
		if (SellAreaTrigger* t = self.Get()) t->isAnimating = false;
	});
	// Reset after both hooks have run, so an override can still read how many items were laid
	// while it builds its steps.
	count = 0;
}
