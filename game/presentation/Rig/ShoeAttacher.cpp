/*
 * Start reparents the object at once, then a delayed call sets its local pose, doing nothing if
 * the object is gone by then.
 */
#include "game/presentation/Rig/ShoeAttacher.h"

#include "engine/tween/Tweens.h"

using namespace Engine;

void ShoeAttacher::Start() {
	Transform* bone = parent.Get();
	if (!bone) return;
	GetTransform().SetParent(bone, true);
	const Handle<Transform> self = HandleOf(GetTransform());
	// Copied here, so later edits to offset or rotation have no effect.
	const Vec3 place = offset;
	const Vec3 turn = rotation;
	Tw::DelayedCall(SettleSeconds, [self, place, turn] {
		if (Transform* t = self.Get()) {
			t->SetLocalPosition(place);
			t->SetLocalEulerAngles(turn);
		}
	});
}
