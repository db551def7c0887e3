/*
 * Creates UI objects in layers: BuildRect places an empty rect, BuildImage and BuildText add a
 * graphic to one, and BuildButton stacks a text on an image. Each returns the component it added
 * last, so callers can adjust it further. The components' settings are plain fields written
 * straight after creation.
 */
#include "content/scenes/common/UiBuild.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Content {

using namespace Engine;

SceneObject& BuildCanvas(SceneBuildContext& ctx, std::string name, int sortingOrder) {
	SceneObject& o = ctx.CreateObject(std::move(name));
	o.AddComponent<Ui::Canvas>().sortingOrder = sortingOrder;
	o.AddComponent<Ui::CanvasScaler>();
	o.AddComponent<Ui::GraphicRaycaster>();
	return o;
}

SceneObject& BuildRect(SceneBuildContext& ctx, std::string name, Transform& parent, const RectSpec& r) {
	SceneObject& o = ctx.CreateObject(std::move(name), &parent);
	auto& rt = o.AddComponent<Ui::RectTransform>();
	rt.SetAnchorMin(r.anchorMin);
	rt.SetAnchorMax(r.anchorMax);
	rt.SetAnchoredPosition(r.position);
	rt.SetSizeDelta(r.size);
	rt.SetPivot(r.pivot);
	return o;
}

Ui::Image& BuildImage(SceneBuildContext& ctx, std::string name, Transform& parent, const RectSpec& rect,
                      Color color, std::string sprite) {
	auto& image = BuildRect(ctx, std::move(name), parent, rect).AddComponent<Ui::Image>();
	image.color = color;
	image.sprite = std::move(sprite);
	// Tests the field because the parameter has been moved from. Sliced keeps the corners of a box
	// sprite from stretching; callers that want another type must set it after this returns, as
	// the world bar does.
	if (!image.sprite.empty()) image.type = Ui::ImageType::Sliced;
	return image;
}

Ui::Text& BuildText(SceneBuildContext& ctx, std::string name, Transform& parent, const RectSpec& rect,
                    std::string text, float fontSize, Color color, Ui::TextAlign align) {
	auto& t = BuildRect(ctx, std::move(name), parent, rect).AddComponent<Ui::Text>();
	t.text = std::move(text);
	t.fontSize = fontSize;
	t.color = color;
	t.alignment = align;
	// Text never takes the pointer, so a press on a label reaches the button behind it.
	t.raycastTarget = false;
	return t;
}

RectSpec FullRect() {
	// The size is added to the span between the anchors, so zero means exactly the parent's size:
	// in a 300 × 80 parent the rect is 300 × 80.
	return {{0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}};
}

Ui::Button& BuildButton(SceneBuildContext& ctx, std::string name, Transform& parent, const RectSpec& rect,
                        Color color, std::string label, float fontSize) {
	// The name is copied, not moved, because the label's name is built from it below.
	Ui::Image& back = BuildImage(ctx, name, parent, rect, color, std::string(SpriteAtlas::RoundedBox));
	auto& button = back.GetObject().AddComponent<Ui::Button>();
	if (!label.empty())
		BuildText(ctx, name + "Label", back.GetTransform(), FullRect(), std::move(label), fontSize,
		          Color::White())
		    .raycastTarget = false;
	return button;
}

} // namespace Content
