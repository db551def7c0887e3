#include "engine/render/RenderSystem.h"

#include <cmath>

#include "engine/anim/ParticleSystem.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/util/Log.h"

namespace Engine {

namespace {
RgbaF ToRgba(Color c) {
	return {c.r, c.g, c.b, c.a};
}
} // namespace

bool RenderSystem::Attach(Window& w) {
	window = &w;
	if (!renderer3D.Init() || !renderer2D.Init()) {
		Log::Error("RenderSystem: the renderers could not start on this GL context");
		window = nullptr;
		return false;
	}
	return true;
}

void RenderSystem::Render() {
	if (!window || !window->IsOpen()) return;
	Runtime& rt = Runtime::Current();
	glm::ivec2 size = window->DrawableSize();
	rt.SetScreenSize(size.x, size.y);

	RenderCamera view;
	if (Camera* camera = Camera::Main()) {
		const Transform& t = camera->GetTransform();
		view.position = ToGlm(t.Position());
		view.rotation = ToGlm(t.Rotation());
		view.fieldOfView = camera->fieldOfView;
		view.nearClip = camera->nearClip;
		view.farClip = camera->farClip;
		renderer3D.clearColor = ToRgba(camera->backgroundColor);
	}
	for (Light* light : rt.FindObjectsOfType<Light>()) {
		if (!light->IsActiveAndEnabled()) continue;
		renderer3D.light.direction = ToGlm(light->GetTransform().Forward());
		renderer3D.light.color = ToRgba(light->color);
		renderer3D.light.intensity = light->intensity;
		break;
	}
	renderer3D.ambient = ToRgba(rt.ActiveScene().ambientColor);

	items.clear();
	for (MeshRenderer* r : rt.FindObjectsOfType<MeshRenderer>()) {
		if (!r->IsActiveAndEnabled()) continue;
		auto* filter = r->GetComponent<MeshFilter>();
		if (!filter || !filter->sharedMesh) continue;
		items.push_back({filter->sharedMesh.get(), r->GetTransform().LocalToWorldMatrix(),
		                 ToRgba(r->material.color), r->material.transparent,
		                 r->castShadows && !r->material.transparent});
	}
	AddParticles(rt);
	renderer3D.DrawFrame(view, items, size);
	for (auto& pass : overlays)
		pass(renderer2D, size);
	if (!screenshotPath.empty()) {
		screenshotOk = Screenshot::Capture(screenshotPath);
		screenshotPath.clear();
	}
	window->Swap();
}

// Each particle turns about an axis of its own as it ages, so a burst of confetti flutters.
void RenderSystem::AddParticles(Runtime& rt) {
	for (ParticleSystem* system : rt.FindObjectsOfType<ParticleSystem>()) {
		if (!system->IsActiveAndEnabled() || system->ParticleCount() == 0) continue;
		if (!particleMesh) particleMesh = Mesh::Primitive(PrimitiveType::Cube);
		int index = 0;
		for (const ParticleSystem::Particle& p : system->Particles()) {
			const float k = static_cast<float>(index++);
			const Vec3 axis{std::sin(k * 1.7f), 0.6f, std::cos(k * 2.3f)};
			const Quat turn = Quat::AngleAxis(p.age * 540.0f + k * 37.0f, axis);
			const Vec3 flake{p.size, p.size * 0.25f, p.size};
			items.push_back(
			    {particleMesh.get(), TRS(p.position, turn, flake), ToRgba(p.color), false, false});
		}
	}
}

} // namespace Engine
