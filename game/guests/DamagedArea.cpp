/*
 * Shrinks the object to nothing and destroys it once the tween ends; the callback holds a handle,
 * not `this`.
 */
#include "game/guests/DamagedArea.h"

#include "engine/core/Runtime.h"
#include "engine/tween/TransformTweens.h"

using namespace Engine;

void DamagedArea::Repair() {
	Handle<SceneObject> self = GetObject().GetHandle();
	Tw::DOScale(GetTransform(), Vec3::Zero(), ShrinkSeconds).SetEase(Tw::Ease::InBack).OnComplete([self] {
		Destroy(self);
	});
}
