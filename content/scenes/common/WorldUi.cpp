/*
 * Builds the bars, labels and floor frames that stand in the world beside a station. WorldCanvas
 * turns a size in metres into a small scaled canvas, BuildWorldBar fills it with a track and a
 * fill, and BuildWorldLabel finds that canvas again through the fill it is handed, so a bar must
 * come before its label.
 */
#include "content/scenes/common/WorldUi.h"

#include "content/scenes/common/Stage.h"
#include "content/scenes/common/UiBuild.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Content {

using namespace Engine;

namespace {
constexpr float MetresPerUnit = 0.01f;
constexpr Color Track{0.1f, 0.12f, 0.16f, 0.8f};

// Dividing the size by the scale cancels out in the world: 1.5 × 0.3 m becomes 150 × 30 units at
// 0.01 each. This holds under an unscaled parent; a scaled one resizes the pill too.
SceneObject& WorldCanvas(SceneBuildContext& ctx, std::string name, Transform& parent, Vec3 local, Vec2 size) {
	SceneObject& o = ctx.CreateObject(std::move(name), &parent);
	o.GetTransform().SetLocalPosition(local);
	o.GetTransform().SetRotation(Quat::LookRotation(FollowViewDirection));
	o.GetTransform().SetLocalScale({MetresPerUnit, MetresPerUnit, MetresPerUnit});
	o.AddComponent<Ui::RectTransform>().SetSizeDelta(size / MetresPerUnit);
	o.AddComponent<Ui::Canvas>().renderMode = Ui::RenderMode::WorldSpace;
	return o;
}
} // namespace

Ui::Image& BuildWorldBar(SceneBuildContext& ctx, std::string name, Transform& parent, Vec3 local, Vec2 size,
                         Color fill) {
	SceneObject& canvas = WorldCanvas(ctx, std::move(name), parent, local, size);
	Ui::Image& track = BuildImage(ctx, "Track", canvas.GetTransform(), FullRect(), Track,
	                              std::string(SpriteAtlas::RoundedBox));
	track.raycastTarget = false;
	Ui::Image& bar =
	    BuildImage(ctx, "Fill", canvas.GetTransform(), FullRect(), fill, std::string(SpriteAtlas::White));
	// Must follow BuildImage, which set Sliced because a sprite was named; the fill amount needs
	// the Filled type to show.
	bar.type = Ui::ImageType::Filled;
	bar.fillMethod = FillMethod::Horizontal;
	bar.SetFillAmount(0.0f);
	bar.raycastTarget = false;
	return bar;
}

// The bar's parent must exist and carry a RectTransform, as neither is checked. Sizes follow the
// pill's height in canvas units: at 30, the font is 24, or 21 beside an icon.
Ui::Text& BuildWorldLabel(SceneBuildContext& ctx, Ui::Image& bar, std::string text, std::string_view icon) {
	Transform& canvas = *bar.GetTransform().Parent();
	const float height = canvas.GetObject().GetComponent<Ui::RectTransform>()->SizeDelta().y;
	RectSpec rect = FullRect();
	if (!icon.empty()) {
		Ui::Image& image = BuildImage(
		    ctx, "Icon", canvas, {{0, 0.5f}, {0, 0.5f}, {height * 0.5f, 0}, {height * 0.8f, height * 0.8f}},
		    Color::White(), std::string(icon));
		image.type = Ui::ImageType::Simple;
		image.raycastTarget = false;
		// Moves the label's rect without narrowing it. At height 30 the icon spans 3 to 27 from
		// the left end and the text centre shifts 13.5 to the right.
		rect.position = {height * 0.45f, 0};
	}
	return BuildText(ctx, "Label", canvas, rect, std::move(text), height * (icon.empty() ? 0.8f : 0.7f),
	                 Color::White());
}

SceneObject& BuildFloorMarker(SceneBuildContext& ctx, Transform& parent, Vec3 local, float size,
                              Color color) {
	SceneObject& marker = ctx.CreateObject("Marker", &parent);
	marker.GetTransform().SetLocalPosition(local);
	// The 10 m plane: an outer square in the colour with a darker one inside, read as a frame.
	SceneObject& outer = ctx.CreateObject("Frame", {0, 0.03f, 0}, &marker.GetTransform());
	outer.GetTransform().SetLocalScale({size / 10.0f, 1, size / 10.0f});
	AddPrimitive(outer, PrimitiveType::Plane, color);
	// Lies 5 mm above the frame so the two planes don't flicker. For size 2 the outer plane is 2 m
	// wide and this one 0.16 × 10 = 1.6 m, leaving a 0.2 m border.
	SceneObject& inner = ctx.CreateObject("Inside", {0, 0.035f, 0}, &marker.GetTransform());
	inner.GetTransform().SetLocalScale({size * 0.08f, 1, size * 0.08f});
	AddPrimitive(inner, PrimitiveType::Plane, {color.r * 0.6f, color.g * 0.6f, color.b * 0.6f, 1});
	return marker;
}

} // namespace Content
