/*
 * Registers one overlay on the renderer that turns navigation triangles, agent paths and road
 * polylines into rows of small squares. The overlay looks up the runtime, camera and systems
 * afresh on every shown frame, so it keeps no pointers to them between frames. A system that is
 * not found adds nothing.
 */
#include "app/DebugView.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/nav/NavSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/spline/SplineSystem.h"

namespace {

using namespace Engine;

// A world segment as dots every few pixels: enough for a debug view, with no line pipeline.
void DottedLine(Renderer2D& r, const Camera& camera, Vec3 a, Vec3 b, RgbaF color) {
	Vec3 sa = camera.WorldToScreenPoint(a), sb = camera.WorldToScreenPoint(b);
	// A segment with either end at depth zero or less is dropped whole, not clipped.
	if (sa.z <= 0 || sb.z <= 0) return;
	float length = Distance(Vec2{sa.x, sa.y}, Vec2{sb.x, sb.y});
	// 100 pixels give 25 steps, so 26 dots; 4000 would give 1000 but stop at 400, spaced 10 apart.
	// The minimum of 1 keeps the division by dots valid.
	int dots = std::min(400, std::max(1, static_cast<int>(length / 4.0f)));
	for (int i = 0; i <= dots; ++i) {
		float t = static_cast<float>(i) / static_cast<float>(dots);
		r.DrawRect({sa.x + (sb.x - sa.x) * t - 1, sa.y + (sb.y - sa.y) * t - 1, 2, 2}, color);
	}
}

} // namespace

void InstallDebugView(RenderSystem& render) {
	render.AddOverlay([shown = false](Renderer2D& r, glm::ivec2 size) mutable {
		// Read before the early return, or F2 could not turn the view on.
		if (Input::GetKeyDown(Key::F2)) shown = !shown;
		Camera* camera = Camera::Main();
		if (!shown || !camera) return;
		r.Begin(size);
		Runtime& rt = Runtime::Current();
		if (Nav::NavSystem* nav = rt.Find<Nav::NavSystem>()) {
			const RgbaF edge{0.2f, 0.9f, 1.0f, 0.8f};
			for (const auto& tri : nav->DebugTriangles()) {
				Vec3 a = FromGlm(tri.a), b = FromGlm(tri.b), c = FromGlm(tri.c);
				DottedLine(r, *camera, a, b, edge);
				DottedLine(r, *camera, b, c, edge);
				DottedLine(r, *camera, c, a, edge);
			}
			for (const auto& path : nav->AgentPaths())
				for (size_t i = 1; i < path.corners.size(); ++i)
					DottedLine(r, *camera, path.corners[i - 1], path.corners[i], {1.0f, 0.85f, 0.1f, 1.0f});
		}
		if (Spl::SplineSystem* roads = rt.Find<Spl::SplineSystem>())
			for (const auto& line : roads->DebugPolylines())
				for (size_t i = 1; i < line.size(); ++i)
					DottedLine(r, *camera, line[i - 1], line[i], {1.0f, 0.3f, 0.8f, 1.0f});
		r.End();
	});
}
