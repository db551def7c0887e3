/*
 * Gives each enabled brain's object the pose of one chosen virtual camera. The system's LateUpdate
 * ticks the brains, and each Tick scans the shared camera list, has only the winner update its
 * pose, then blends towards it from a pose stored when the choice changed.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"

namespace Engine {

void CameraBrainSystem::LateUpdate(float dt) {
	std::vector<Handle<CameraBrain>> snapshot = brains; // a brain may disable another
	for (const auto& h : snapshot)
		if (CameraBrain* brain = h.Get(); brain && brain->IsActiveAndEnabled()) brain->Tick(dt);
}

void CameraBrainSystem::Remove(VirtualCamera& camera) {
	Handle<VirtualCamera> h(&camera);
	std::erase_if(cameras, [&](const auto& c) { return c == h || !c.IsAlive(); });
}

void CameraBrainSystem::Remove(CameraBrain& brain) {
	Handle<CameraBrain> h(&brain);
	std::erase_if(brains, [&](const auto& b) { return b == h || !b.IsAlive(); });
}

void CameraBrain::OnEnable() {
	Runtime::Current().Get<CameraBrainSystem>().Add(*this);
}
void CameraBrain::OnDisable() {
	Runtime::Current().Get<CameraBrainSystem>().Remove(*this);
}

static float Ease(BlendStyle style, float t) {
	if (style == BlendStyle::EaseInOut) return t * t * (3.0f - 2.0f * t);
	return t;
}

void CameraBrain::Tick(float dt) {
	Runtime& rt = Runtime::Current();
	VirtualCamera* best = nullptr;
	for (const auto& h : rt.Get<CameraBrainSystem>().Cameras()) {
		VirtualCamera* v = h.Get();
		if (!v || !v->IsActiveAndEnabled()) continue;
		// With equal priorities the later stamp wins: 5 beats 3.
		if (!best || v->priority > best->priority ||
		    (v->priority == best->priority && v->ActivationStamp() > best->ActivationStamp()))
			best = v;
	}
	if (!best) {
		// Forgetting the choice makes the next camera count as the first, so it is taken without a
		// blend.
		active = {};
		return;
	}
	Transform& self = GetTransform();
	Camera* camera = GetComponent<Camera>();
	bool cut = rt.Options().backend == Backend::Headless || defaultBlend.style == BlendStyle::Cut;
	if (best != active.Get()) {
		bool first = active.IsNull();
		active = Handle<VirtualCamera>(best);
		// The blend starts from the current pose, even halfway through another blend, so an
		// interrupted one does not jump.
		fromPosition = self.Position();
		fromRotation = self.Rotation();
		fromFov = camera ? camera->fieldOfView : best->fieldOfView;
		blendElapsed = 0.0f;
		blendTime = cut || first ? 0.0f : defaultBlend.time;
		// Snapping discards the position this camera held when it was last live.
		best->UpdatePose(dt, true);
	} else {
		best->UpdatePose(dt, false);
	}
	blendElapsed += dt;
	// At 0.5 s of a 2 s blend progress is 0.25, which EaseInOut turns into about 0.16. A zero
	// blendTime gives 1, the target pose itself.
	float t = blendTime > 0 ? Ease(defaultBlend.style, BlendProgress()) : 1.0f;
	self.SetPosition(Lerp(fromPosition, best->DesiredPosition(), t));
	self.SetRotation(Slerp(fromRotation, best->DesiredRotation(), t));
	if (camera) camera->fieldOfView = Lerp(fromFov, best->fieldOfView, t);
}

} // namespace Engine
