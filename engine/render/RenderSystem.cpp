#include "engine/render/RenderSystem.h"

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/Screenshot.h"
#include "engine/util/Log.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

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

void RenderSystem::AddOutlines(Runtime& rt) {
	for (OutlineEffect* outline : rt.FindObjectsOfType<OutlineEffect>()) {
		if (!outline->IsActiveAndEnabled()) continue;
		auto* filter = outline->GetComponent<MeshFilter>();
		if (!filter || !filter->sharedMesh) continue;
		const float grow = 1.0f + std::max(outline->width, 0.0f);
		DrawItem rim{filter->sharedMesh.get(),
		             outline->GetTransform().LocalToWorldMatrix() *
		                 glm::scale(glm::mat4(1.0f), glm::vec3(grow)),
		             ToRgba(outline->color), false, false};
		rim.backFacesOnly = true;
		items.push_back(rim);
	}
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
	AddOutlines(rt);
	renderer3D.DrawFrame(view, items, size);
	for (auto& pass : overlays)
		pass(renderer2D, size);
	if (!screenshotPath.empty()) {
		screenshotOk = Screenshot::Capture(screenshotPath);
		screenshotPath.clear();
	}
	window->Swap();
}

} // namespace Engine
