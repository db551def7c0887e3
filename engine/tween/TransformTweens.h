#pragma once
// Tween shortcuts on a Transform. Each targets the transform (Kill(transform) finds it) and dies,
// untouched, if the transform is destroyed; start values are read when the tween starts. World
// forms move Position/Rotation, Local forms the values relative to the parent; scale is always the
// local scale. Punches and shakes draw from the engine random and end exactly at the start value.

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Transform;
}

namespace Engine::Tw {

Tween DOMove(Transform& tr, Vec3 to, float duration);
Tween DOMoveX(Transform& tr, float to, float duration);
Tween DOMoveY(Transform& tr, float to, float duration);
Tween DOMoveZ(Transform& tr, float to, float duration);
Tween DOLocalMove(Transform& tr, Vec3 to, float duration);
Tween DOLocalMoveX(Transform& tr, float to, float duration);
Tween DOLocalMoveY(Transform& tr, float to, float duration);
Tween DOLocalMoveZ(Transform& tr, float to, float duration);

// Hops to `end` in `numJumps` parabolic jumps, each `power` above the straight line at its top. A
// sequence (targeting the transform) holding the hop; the sequence carries the default ease.
Sequence DOJump(Transform& tr, Vec3 end, float power, int numJumps, float duration);
Sequence DOLocalJump(Transform& tr, Vec3 end, float power, int numJumps, float duration);

Tween DOScale(Transform& tr, Vec3 to, float duration);
Tween DOScale(Transform& tr, float to, float duration);
Tween DOScaleX(Transform& tr, float to, float duration);
Tween DOScaleY(Transform& tr, float to, float duration);
Tween DOScaleZ(Transform& tr, float to, float duration);

// Euler degrees. Fast takes the shortest way to the end rotation; FastBeyond360 turns through the
// whole Euler difference from the current angles (each read in [0, 360)), so 0 → 720 spins twice.
Tween DORotate(Transform& tr, Vec3 eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& tr, Vec3 eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween DORotateQuaternion(Transform& tr, Quat to, float duration);
Tween DOLocalRotateQuaternion(Transform& tr, Quat to, float duration);
// Turns to face `towards` (read at the start); AxisConstraint::Y turns about the vertical only.
Tween DOLookAt(Transform& tr, Vec3 towards, float duration, AxisConstraint constraint = AxisConstraint::None,
               Vec3 up = Vec3::Up());

// A springy kick of `punch` (local offset or scale change) that swings back `vibrato` times per
// second; elasticity 0..1 is how far back swings go past the rest value.
Tween DOPunchScale(Transform& tr, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween DOPunchPosition(Transform& tr, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
// Random jitter of up to `strength` (units, scale, or degrees for rotation) through `vibrato` points
// per second, each turned back from the last by up to `randomness` degrees; fadeOut shrinks it.
Tween DOShakeScale(Transform& tr, float duration, float strength = 1.0f, int vibrato = 10,
                   float randomness = 90.0f, bool fadeOut = true);
Tween DOShakePosition(Transform& tr, float duration, float strength = 1.0f, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeRotation(Transform& tr, float duration, float strength = 1.0f, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);

} // namespace Engine::Tw
