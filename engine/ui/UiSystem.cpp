#include "engine/ui/UiSystem.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/util/Log.h"

namespace Engine::Ui {

UiSystem::UiSystem() {
	order = -50; // after the input system (-100) in the input phase
	input = &Input::System();
	input->pointerOverUi = [this](Vec2 p) {
		RebuildLayout();
		return hits.Raycast(p, nullptr) != nullptr;
	};
}

UiSystem::~UiSystem() {
	// The input system was made before us, so it is torn down after us: unhook it.
	if (input) input->pointerOverUi = nullptr;
}

// --- layout and hit testing ------------------------------------------------------------------

void UiSystem::RegisterCanvas(Canvas& canvas) {
	hits.Add(canvas);
	NoteChange();
}

void UiSystem::UnregisterCanvas(Canvas& canvas) {
	hits.Remove(canvas);
	NoteChange();
}

void UiSystem::ObjectDestroyed(Object& destroyed) {
	++treeEvents;
	// Handles read null at once, so the hit tester forgets the canvas before it is freed.
	if (auto* c = dynamic_cast<Component*>(&destroyed))
		if (Component::As<Canvas>(*c) || Component::As<GraphicRaycaster>(*c)) hits.Invalidate();
}

void UiSystem::RebuildLayout() {
	// Laid out from a copy, kept for its storage: a layout controller that enables a canvas or
	// asks for a hit test re-sorts the hit tester's list.
	std::vector<Canvas*> roots = std::move(layoutRoots);
	const std::vector<Canvas*>& sorted = hits.SortedCanvases();
	roots.assign(sorted.begin(), sorted.end());
	LayoutRebuilder::RebuildRootCanvases(roots, treeEvents);
	layoutRoots = std::move(roots);
}

Graphic* UiSystem::Raycast(Vec2 screen) {
	RebuildLayout();
	return hits.Raycast(screen, nullptr);
}

std::vector<Graphic*> UiSystem::RaycastAll(Vec2 screen) {
	RebuildLayout();
	std::vector<Graphic*> all;
	hits.Raycast(screen, &all);
	return all;
}

// --- pointer events ----------------------------------------------------------------------------

void UiSystem::Input() {
	pointers.DropEnded();
	RebuildLayout();
	pointers.Dispatch(*input);
}

// --- text ----------------------------------------------------------------------------------------

const Font& UiSystem::TextFont() {
	if (!fontTried) {
		fontTried = true;
		if (!font.LoadDefault()) Log::Error("UI: no font found; text will not measure or draw");
	}
	return font;
}

bool UiSystem::LoadFont(const std::string& path) {
	fontTried = true;
	return font.Load(path);
}

} // namespace Engine::Ui
