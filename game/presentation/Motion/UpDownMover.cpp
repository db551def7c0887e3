/*
 * Starts one endless yoyo tween in Start; from local height 5, a yRange of 2 runs 5 to 3 to 5.
 */
#include "game/presentation/Motion/UpDownMover.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"

void UpDownMover::Start() {
	Engine::Transform& t = GetTransform();
	Engine::Tw::DOLocalMoveY(t, t.LocalPosition().y - yRange, tweenSpeed)
	    .SetEase(Engine::Tw::Ease::Linear)
	    .SetLoops(-1, Engine::Tw::LoopType::Yoyo)
	    .SetLink(GetObject());
}
