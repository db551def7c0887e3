#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"

namespace Engine {

void CameraBrainSystem::LateUpdate(float dt) {
	for (CameraBrain* brain : Runtime::Current().FindObjectsOfType<CameraBrain>())
		if (brain->IsActiveAndEnabled()) brain->Tick(dt);
}

static float Ease(BlendStyle style, float t) {
	if (style == BlendStyle::EaseInOut) return t * t * (3.0f - 2.0f * t);
	return t;
}

void CameraBrain::Tick(float dt) {
	Runtime& rt = Runtime::Current();
	VirtualCamera* best = nullptr;
	for (VirtualCamera* v : rt.FindObjectsOfType<VirtualCamera>()) {
		if (!v->IsActiveAndEnabled()) continue;
		if (!best || v->priority > best->priority ||
		    (v->priority == best->priority && v->ActivationStamp() > best->ActivationStamp()))
			best = v;
	}
	if (!best) {
		active = {};
		return;
	}
	Transform& self = GetTransform();
	Camera* camera = GetComponent<Camera>();
	bool cut = rt.Options().backend == Backend::Headless || defaultBlend.style == BlendStyle::Cut;
	if (best != active.Get()) {
		bool first = active.IsNull();
		active = Handle<VirtualCamera>(best);
		fromPosition = self.Position();
		fromRotation = self.Rotation();
		fromFov = camera ? camera->fieldOfView : best->fieldOfView;
		blendElapsed = 0.0f;
		blendTime = cut || first ? 0.0f : defaultBlend.time;
		best->UpdatePose(dt, true);
	} else {
		best->UpdatePose(dt, false);
	}
	blendElapsed += dt;
	float t = blendTime > 0 ? Ease(defaultBlend.style, BlendProgress()) : 1.0f;
	self.SetPosition(Lerp(fromPosition, best->DesiredPosition(), t));
	self.SetRotation(Slerp(fromRotation, best->DesiredRotation(), t));
	if (camera) camera->fieldOfView = Lerp(fromFov, best->fieldOfView, t);
}

}  // namespace Engine
