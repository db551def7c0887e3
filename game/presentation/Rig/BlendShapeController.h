#pragma once
// A prop with a settled and an unsettled look drawn by its first blend shape (a bed sheet, smooth
// when the bed is made, rumpled after a guest slept in it): Settle blends the shape out, UnSettle
// in, each over `duration`. With reverseOrder the shape is the settled look instead.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tween.h"

class BlendShapeController : public Engine::Component {
public:
	static constexpr float FullWeight = 100.0f;

	bool reverseOrder = false;
	float duration = 0.1f; // seconds, >= 0
	Engine::Handle<Engine::SkinnedMeshRenderer>
	    skinnedMeshRenderer; // taken from its object at its first frame

	void Settle();
	void UnSettle();

protected:
	void Start() override;

private:
	void BlendTo(float weight);
	Engine::Tw::Tween blend;
};
