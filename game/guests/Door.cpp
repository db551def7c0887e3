/*
 * Turns tagged trigger entries and exits into two target poses, open and closed. Both go through
 * MoveTo, which stops the parts' running tweens before starting new ones, so the latest event
 * decides where the door ends up.
 */
#include "game/guests/Door.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Assert.h"

using namespace Engine;

bool Door::Opens(const Component& other) const {
	// With an empty tag list this is false for everyone, so the triggers never move the door.
	return std::any_of(tags.begin(), tags.end(),
	                   [&](const std::string& tag) { return other.CompareTag(tag); });
}

void Door::OnTriggerEnter(Collider& other) {
	if (Opens(other)) OpenDoor();
}

void Door::OnTriggerExit(Collider& other) {
	if (Opens(other)) CloseDoor();
}

void Door::OpenDoor() {
	MoveTo(SwingOpen, TurnOpen, SlideOpen);
}

void Door::CloseDoor() {
	MoveTo(SwingClosed, TurnClosed, SlideClosed);
}

void Door::MoveTo(Vec3 swing, Vec3 turn, float slide) {
	// Guards the three fixed indexes below; an empty handle among them is skipped and the other
	// parts still move.
	CHECK_OR_RETURN(doors.size() >= 3, "Door '" + GetObject().Name() + "' needs three parts");
	SceneObject* parts[] = {doors[0].Get(), doors[1].Get(), doors[2].Get()};
	// A reversal mid-move starts from where the part stands, not from a tween still pulling the other way.
	for (SceneObject* part : parts)
		if (part) Tw::Kill(part->GetTransform());
	if (parts[0]) Tw::DOLocalRotate(parts[0]->GetTransform(), swing, MoveSeconds);
	if (parts[1]) Tw::DOLocalRotate(parts[1]->GetTransform(), turn, MoveSeconds);
	if (parts[2]) Tw::DOLocalMoveX(parts[2]->GetTransform(), slide, MoveSeconds);
}
