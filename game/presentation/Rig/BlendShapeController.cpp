/*
 * Settle aims for weight 0 and UnSettle for 100, swapped by reverseOrder. Both go through BlendTo,
 * which replaces the running blend with one that starts from the current weight, so a reversal
 * midway does not jump.
 */
#include "game/presentation/Rig/BlendShapeController.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

void BlendShapeController::Start() {
	if (auto* r = GetComponent<SkinnedMeshRenderer>()) skinnedMeshRenderer = HandleOf(*r);
}

void BlendShapeController::Settle() {
	BlendTo(reverseOrder ? FullWeight : 0.0f);
}

void BlendShapeController::UnSettle() {
	BlendTo(reverseOrder ? 0.0f : FullWeight);
}

void BlendShapeController::BlendTo(float weight) {
	// Bound calls may come before the first frame (a bed made while the scene loads).
	if (skinnedMeshRenderer.IsNull()) Start();
	const Handle<SkinnedMeshRenderer> r = skinnedMeshRenderer;
	if (!r) return;
	blend.Kill();
	blend = Tw::To<float>(
	    AnyHandle(r), [r] { return r ? r->GetBlendShapeWeight(0) : 0.0f; },
	    [r](float w) {
		    // The renderer may be destroyed while the blend runs, so the handle is tested on each
		    // write.
		    if (r) r->SetBlendShapeWeight(0, w);
	    },
	    weight, duration);
}
