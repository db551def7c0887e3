/*
 * Turns the hit tester's draw lists into Renderer2D calls. Draw lays out the UI, opens one pass
 * and walks the sorted canvases; DrawEntry places a graphic on the screen, works out its pixels
 * per canvas unit and draws its shadow copies before the graphic itself; DrawGraphic picks the
 * drawing by concrete type. The clip last sent to the renderer is passed from entry to entry by
 * reference, and an entry's alpha is multiplied into the colour before DrawGraphic gets it.
 */
#include "engine/uirender/UiRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/Font.h"
#include "engine/render/ModelPicture.h"
#include "engine/render/Renderer2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace Engine::Ui {

namespace {

RgbaF ToRgba(Color c) {
	return {c.r, c.g, c.b, c.a};
}
RectF ToRectF(Rect r) {
	return {r.x, r.y, r.width, r.height};
}

Rect Shifted(Rect r, Vec2 by) {
	return {r.x + by.x, r.y + by.y, r.width, r.height};
}

} // namespace

UiRenderer::UiRenderer(UiSystem& ui) : ui(ui) {}

void UiRenderer::Draw(Renderer2D& renderer) {
	ui.RebuildLayout();
	const Runtime& rt = Runtime::Current();
	// Has the font load tried before the pass opens, if nothing has asked for the font yet.
	ui.TextFont();
	renderer.Begin({rt.ScreenWidth(), rt.ScreenHeight()});
	const UiHitTester& hits = ui.HitTester();
	std::vector<UiHitTester::Entry> entries;
	for (Canvas* canvas : hits.SortedCanvases()) {
		if (!canvas->IsOverlay() && !Camera::Main()) continue;
		entries.clear();
		hits.Collect(*canvas, entries);
		std::optional<Rect> clip;
		for (const UiHitTester::Entry& e : entries)
			DrawEntry(renderer, e, clip);
		// The next canvas starts from an empty `clip`, so the renderer must be put back to none or
		// that canvas's unclipped entries would keep this one.
		if (clip) renderer.SetClip(std::nullopt);
	}
	renderer.End();
}

void UiRenderer::DrawEntry(Renderer2D& renderer, const UiHitTester::Entry& entry, std::optional<Rect>& clip) {
	const Graphic& g = *entry.graphic;
	if (!g.Enabled() || entry.alpha <= 0) return;
	const RectTransform* rect = g.GetRectTransform();
	if (!rect) return;
	const auto screen = ui.HitTester().ScreenRect(*rect);
	if (!screen) return;
	// Sent only when it differs from the last one, so neighbouring entries with equal clips cost
	// one call.
	if (entry.clip != clip) {
		clip = entry.clip;
		renderer.SetClip(clip ? std::optional<RectF>(ToRectF(*clip)) : std::nullopt);
	}
	// Pixels per canvas unit here, for font sizes, sliced corners and effect offsets.
	const Rect local = rect->GetRect();
	const Canvas* canvas = g.GetCanvas();
	// A rect 200 units wide that covers 400 pixels gives 2. A rect without width is measured by
	// its height, which also avoids dividing by zero; with neither, the canvas's scale stands in.
	const float unit = local.width > 0    ? screen->width / local.width
	                   : local.height > 0 ? screen->height / local.height
	                   : canvas           ? canvas->ScaleFactor()
	                                      : 1.0f;

	for (const Shadow* effect : g.Object().GetComponents<Shadow>()) {
		if (!effect->Enabled()) continue;
		Color c = effect->effectColor;
		// A shadow fades with its graphic: effect alpha 0.5, entry alpha 0.5 and graphic alpha 0.8
		// give 0.2.
		c.a *= entry.alpha * g.color.a;
		for (int i = 0; i < effect->CopyCount(); ++i)
			DrawGraphic(renderer, g, Shifted(*screen, effect->CopyOffset(i) * unit), unit, c, true);
	}
	Color c = g.color;
	c.a *= entry.alpha;
	DrawGraphic(renderer, g, *screen, unit, c, false);
}

void UiRenderer::DrawGraphic(Renderer2D& renderer, const Graphic& graphic, Rect screen, float unit,
                             Color color, bool effect) {
	const SpriteAtlas& atlas = renderer.Atlas();
	if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
		const Sprite* sprite = image->sprite.empty() ? &atlas.WhiteSprite() : atlas.Find(image->sprite);
		if (!sprite) sprite = &atlas.WhiteSprite();
		Rect dst = screen;
		if (image->preserveAspect && sprite->size.x > 0 && sprite->size.y > 0 && dst.height > 0) {
			const float aspect = static_cast<float>(sprite->size.x) / static_cast<float>(sprite->size.y);
			const Vec2 centre = dst.Center();
			// Shrinks whichever side is too long for the sprite, then recentres: a square sprite
			// in a 200 by 100 rect has 2 > 1, so the width becomes 100 and x moves in by 50.
			if (dst.width / dst.height > aspect)
				dst.width = dst.height * aspect;
			else
				dst.height = dst.width / aspect;
			dst.x = centre.x - dst.width * 0.5f;
			dst.y = centre.y - dst.height * 0.5f;
		}
		// Without a border there is nothing to slice, so a Sliced image falls through to the plain
		// stretch.
		const bool sliced = sprite->border != glm::vec4(0.0f);
		if (image->type == ImageType::Sliced && sliced)
			renderer.DrawSliced(ToRectF(dst), *sprite, ToRgba(color), unit * image->pixelsPerUnitMultiplier);
		else if (image->type == ImageType::Filled)
			renderer.DrawSprite(
			    ToRectF(dst), *sprite, ToRgba(color),
			    {image->fillMethod, image->fillOrigin, image->fillClockwise, image->FillAmount()});
		else
			renderer.DrawSprite(ToRectF(dst), *sprite, ToRgba(color));
		return;
	}
	if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
		// A model's picture beside the image stands in for its texture once drawn.
		const auto* picture = raw->GetComponent<ModelPicture>();
		const unsigned texture = raw->texture ? raw->texture : picture ? picture->Texture() : 0;
		if (texture)
			renderer.DrawTexture(ToRectF(screen), texture, ToRectF(raw->uvRect), ToRgba(color));
		else if (picture)
			return; // not drawn yet (or no window): nothing rather than a blank quad
		else
			renderer.DrawRect(ToRectF(screen), ToRgba(color));
		return;
	}
	const auto* text = dynamic_cast<const Text*>(&graphic);
	const Font& font = ui.TextFont();
	if (!text || !font.IsLoaded()) return;
	// Runs are parsed with an opaque base so tagged colours fade with the label's own alpha.
	Color base = text->color;
	// `color` already holds the label's alpha; leaving it in the base too would apply it twice,
	// turning 0.5 into 0.25.
	base.a = 1;
	// Parsed in canvas units and scaled after, so a <size> tag is in the same units as fontSize
	// and a tagged word keeps its proportion to the rest of the label on every screen size.
	std::vector<TextRun> runs = ParseRichText(text->text, base, text->fontSize, text->richText);
	for (TextRun& run : runs) {
		run.size *= unit;
		// Taken before the colour is replaced: an effect paints the runs in its one colour but
		// keeps each run's own alpha.
		const float a = run.color.a * color.a;
		run.color = effect ? color : run.color;
		run.color.a = a;
	}
	const TextLayout layout = LayoutText(font, runs, screen, text->alignment, text->wrap, text->lineSpacing);
	for (const PlacedRun& piece : layout.pieces) {
		const TextRun& run = runs[piece.run];
		const RgbaF c = ToRgba(run.color);
		if (run.sprite >= 0) {
			for (const Sprite& s : atlas.Sprites())
				if (s.index == run.sprite)
					renderer.DrawSprite(
					    {piece.baseline.x, piece.baseline.y + font.Descent(run.size), run.size, run.size}, s,
					    c);
			continue;
		}
		renderer.DrawText(font, piece.text, {piece.baseline.x, piece.baseline.y}, run.size, c);
		// Bold is a second copy shifted by 4% of the size, at least one pixel: 2 at size 50, 1 at
		// size 20.
		if (run.bold)
			renderer.DrawText(font, piece.text,
			                  {piece.baseline.x + std::max(1.0f, run.size * 0.04f), piece.baseline.y},
			                  run.size, c);
		if (run.underline)
			renderer.DrawRect({piece.baseline.x, piece.baseline.y - run.size * 0.12f, piece.width,
			                   std::max(1.0f, run.size * 0.06f)},
			                  c);
	}
}

} // namespace Engine::Ui
