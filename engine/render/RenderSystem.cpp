/*
 * Draws one frame from the live scene objects and presents it. Attach must succeed first; until
 * then Render returns at once. Render copies the main camera, one light and the ambient colour
 * into the 3D renderer, lets DrawPictures fill any pending picture textures, then gathers the mesh
 * items, draws them, runs the overlays and swaps. DrawPictures uses the same 3D renderer, so it
 * borrows the clear colour, shadow switch and light and puts them back before the main frame.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelPicture.h"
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
		// Render and HasWindow test this pointer, so a failed start leaves the system acting as if
		// headless.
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
	// With no main camera the default pose and lens are used, and the clear colour keeps its last
	// value.
	if (Camera* camera = Camera::Main()) {
		const Transform& t = camera->GetTransform();
		view.position = ToGlm(t.Position());
		view.rotation = ToGlm(t.Rotation());
		view.fieldOfView = camera->fieldOfView;
		view.nearClip = camera->nearClip;
		view.farClip = camera->farClip;
		renderer3D.clearColor = ToRgba(camera->backgroundColor);
	}
	// The first active light found wins; if there is none, the renderer keeps the light it already
	// had.
	for (Light* light : rt.FindObjectsOfType<Light>()) {
		if (!light->IsActiveAndEnabled()) continue;
		renderer3D.light.direction = ToGlm(light->GetTransform().Forward());
		renderer3D.light.color = ToRgba(light->color);
		renderer3D.light.intensity = light->intensity;
		break;
	}
	renderer3D.ambient = ToRgba(rt.ActiveScene().ambientColor);
	DrawPictures();

	items.clear();
	for (MeshRenderer* r : rt.FindObjectsOfType<MeshRenderer>()) {
		if (!r->IsActiveAndEnabled()) continue;
		auto* filter = r->GetComponent<MeshFilter>();
		if (!filter || !filter->sharedMesh) continue;
		items.push_back({filter->sharedMesh.get(), r->GetTransform().LocalToWorldMatrix(),
		                 ToRgba(r->material.color), r->material.transparent,
		                 r->castShadows && !r->material.transparent});
	}
	renderer3D.DrawFrame(view, items, size);
	for (auto& pass : overlays)
		pass(renderer2D, size);
	// Captured before Swap, because the back buffer is undefined afterwards. Clearing the path
	// makes each request good for one attempt, even a failed one.
	if (!screenshotPath.empty()) {
		screenshotOk = Screenshot::Capture(screenshotPath);
		screenshotPath.clear();
	}
	window->Swap();
}

// Fits a sphere around the parts' box and backs away until it fills the view. A unit cube has
// radius 0.866; at 30 degrees that gives 0.866 / tan(15) * 1.05, about 3.39, with clip planes near
// 1.66 and 5.13. Needs at least one part and a nonzero viewFrom.
RenderCamera RenderSystem::Framing(std::span<const DrawItem> parts, glm::vec3 viewFrom, float fieldOfView) {
	glm::vec3 low(1e9f), high(-1e9f);
	for (const DrawItem& part : parts) {
		const MeshBounds& b = part.mesh->GetBounds();
		for (int corner = 0; corner < 8; ++corner) {
			// Each bit of corner picks a side on one axis: 5 (binary 101) is +x, -y, +z.
			const glm::vec3 local = b.center + b.extents * glm::vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1,
			                                                         corner & 4 ? 1 : -1);
			const glm::vec3 p = glm::vec3(part.model * glm::vec4(local, 1.0f));
			low = glm::min(low, p);
			high = glm::max(high, p);
		}
	}
	const glm::vec3 centre = (low + high) * 0.5f;
	const float radius = std::max(glm::length(high - low) * 0.5f, 0.01f);
	const float distance = radius / std::tan(glm::radians(fieldOfView) * 0.5f) * 1.05f;
	const glm::vec3 from = centre + glm::normalize(viewFrom) * distance;
	RenderCamera camera = RenderCamera::LookingAt(from, centre, fieldOfView);
	camera.nearClip = std::max(distance - radius * 2, 0.01f);
	camera.farClip = distance + radius * 2;
	return camera;
}

// Each picture is drawn once, in the scene's light colours but without shadows, over its own
// background.
void RenderSystem::DrawPictures() {
	std::erase_if(pictures, [](const auto& entry) { return !entry.first.IsAlive(); });
	Runtime& rt = Runtime::Current();
	std::vector<DrawItem> parts;
	for (ModelPicture* picture : rt.FindObjectsOfType<ModelPicture>()) {
		SceneObject* model = picture->model.Get();
		if (picture->Drawn() || !model) continue;
		// Working in the model's own space keeps the picture the same wherever the model stands.
		const glm::mat4 toModel = model->GetTransform().WorldToLocalMatrix();
		parts.clear();
		for (MeshRenderer* r : model->GetComponentsInChildren<MeshRenderer>(true)) {
			auto* filter = r->GetComponent<MeshFilter>();
			if (!filter || !filter->sharedMesh || !r->Enabled()) continue;
			parts.push_back({filter->sharedMesh.get(), toModel * r->GetTransform().LocalToWorldMatrix(),
			                 ToRgba(r->material.color), r->material.transparent, false});
		}
		// Framing cannot work without parts. The picture is left untouched, so a later frame tries
		// again.
		if (parts.empty()) continue;
		auto target = std::make_unique<PictureTarget>();
		const int side = std::clamp(picture->pixels, 16, 1024);
		if (!target->Ensure({side, side})) continue;
		const RgbaF clear = renderer3D.clearColor;
		const bool shadowsOn = renderer3D.shadows.enabled;
		const DirectionalLight light = renderer3D.light;
		renderer3D.clearColor = ToRgba(picture->background);
		renderer3D.shadows.enabled = false;
		// Lit from over the viewer's shoulder, so the side the picture shows is the bright one.
		renderer3D.light.direction = glm::vec3(0, -0.6f, 0) - glm::normalize(ToGlm(picture->viewFrom));
		target->Bind();
		renderer3D.DrawFrame(Framing(parts, ToGlm(picture->viewFrom), 30.0f), parts, {side, side});
		target->Unbind();
		renderer3D.clearColor = clear;
		renderer3D.shadows.enabled = shadowsOn;
		renderer3D.light = light;
		// The picture gets only the texture name; the entry added below owns the target and keeps
		// it until the picture dies.
		picture->SetTexture(target->Texture());
		pictures.emplace_back(AnyHandle(HandleOf(*picture)), std::move(target));
	}
}

} // namespace Engine
