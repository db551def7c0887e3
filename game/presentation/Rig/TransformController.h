#pragma once
// A prop with two poses (a pillow, a folded towel): the pose at its first frame is the settled one,
// the authored `unSettled…` values the other; Settle and UnSettle turn and move it between them
// over `duration`. With no unsettled position authored the prop only turns.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class TransformController : public Engine::Component {
public:
	Engine::Vec3 unSettledLocalPosition;   // zero: the settled position
	Engine::Vec3 unSettledLocalEulerAngle; // degrees
	float duration = 0.1f;                 // seconds
	Engine::Vec3 settledLocalEulerAngle;   // taken at its first frame
	Engine::Vec3 settledLocalPosition;     // taken at its first frame

	void Settle();
	void UnSettle();

protected:
	void Start() override;

private:
	void MoveTo(Engine::Vec3 position, Engine::Vec3 euler);
};
