#pragma once
// Draws the active scenes into the game window once per frame (the render phase): first each new
// ModelPicture into its own texture, then every enabled MeshRenderer through the main camera and
// every live particle as a small tumbling cube of its colour (confetti, dust), then the overlay
// passes (UI canvases, tools) in the order they were added. Without a window (headless runs, tests)
// it draws nothing.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/PictureTarget.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Renderer3D.h"
#include "engine/render/Window.h"

namespace Engine {

class RenderSystem : public RuntimeSystem {
public:
	RenderSystem() { order = 100; }

	// Takes the window the app opened; the renderers start on its context. False when they cannot.
	bool Attach(Window& window);
	bool HasWindow() const { return window != nullptr; }

	void Render() override;
	// The next Render writes its frame to this PNG before presenting; empty clears it.
	void RequestScreenshot(std::string path) { screenshotPath = std::move(path); }
	bool LastScreenshotOk() const { return screenshotOk; }

	// A pass drawn after the 3D frame; it runs its own Begin/End on the 2D renderer.
	using OverlayPass = std::function<void(Renderer2D&, glm::ivec2 screenSize)>;
	void AddOverlay(OverlayPass pass) { overlays.push_back(std::move(pass)); }

	Renderer3D& World() { return renderer3D; }
	Renderer2D& Overlay() { return renderer2D; }
	const Render3DStats& Stats() const { return renderer3D.LastStats(); }

private:
	void DrawPictures();
	// The pose that frames `model`'s drawn parts (in its own space) from `viewFrom`.
	static RenderCamera Framing(std::span<const DrawItem> parts, glm::vec3 viewFrom, float fieldOfView);
	// Adds the rim of every enabled outline effect to this frame's items.
	void AddOutlines(Runtime& rt);

	Window* window = nullptr;
	Renderer3D renderer3D;
	Renderer2D renderer2D;
	std::vector<OverlayPass> overlays;
	void AddParticles(Runtime& rt);

	std::vector<DrawItem> items;
	std::vector<std::pair<AnyHandle, std::unique_ptr<PictureTarget>>> pictures; // by ModelPicture
	std::shared_ptr<Mesh> particleMesh;                                         // made on first use
	std::string screenshotPath;
	bool screenshotOk = false;
};

} // namespace Engine
