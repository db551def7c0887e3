#pragma once
// Draws the UI's canvases through the GL 2D renderer; the app calls it from a render overlay after
// the 3D frame (real backend). It lives apart from the UI so the UI itself links no GL.

#include <optional>

#include "engine/ui/Rect.h"
#include "engine/ui/UiHitTester.h"

namespace Engine {
class Renderer2D;
} // namespace Engine

namespace Engine::Ui {

class Graphic;
class UiSystem;

class UiRenderer {
public:
	explicit UiRenderer(UiSystem& ui);

	// Lays out, then draws world-space canvases (projected by the main camera; drawn as screen
	// rects facing the viewer) and overlay canvases by sorting order in one Renderer2D pass. Does
	// nothing useful without a GL context. Italic runs draw upright; rotation is not drawn.
	void Draw(Renderer2D& renderer);

private:
	void DrawEntry(Renderer2D& renderer, const UiHitTester::Entry& entry, std::optional<Rect>& clip);
	void DrawGraphic(Renderer2D& renderer, const Graphic& graphic, Rect screen, float unit, Color color,
	                 bool effect);

	UiSystem& ui;
};

} // namespace Engine::Ui
