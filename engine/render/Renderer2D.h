#pragma once
// The UI's batched 2D renderer in screen pixels (origin bottom-left): plain and sprite quads, 9-sliced
// boxes, filled images, raw textures and text. Draws collect into one vertex stream and go to the GPU in
// as few calls as the textures allow (the sprite atlas, one glyph page per font, raw textures), in
// submission order, so later draws cover earlier ones. Call Begin, draw, End once per canvas pass after
// the 3D frame. Needs a current GL 3.3 core context for Init and drawing.
//
// The draws of a pass are recorded and sent at End, after the glyphs the pass baked are uploaded once:
// changing a glyph page between draws that read it would make the GPU finish those draws first, one
// wait per new string on a screen's first frame. (Should a page fill up and start over during a
// pass, which it warns of, the pass's earlier text reads the new page for that frame.)

#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/graphics/ImageFill.h"
#include "engine/render/GlProgram.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteAtlas.h"

namespace Engine {

class Font;
class GlyphAtlas;

struct Render2DStats {
	int drawCalls = 0;
	int vertices = 0;
};

class Renderer2D {
public:
	Renderer2D();
	~Renderer2D();
	Renderer2D(const Renderer2D&) = delete;
	Renderer2D& operator=(const Renderer2D&) = delete;

	// Builds the shader and uploads the sprite atlas. False with an error line on failure.
	bool Init();
	bool IsReady() const { return ready; }
	const SpriteAtlas& Atlas() const { return atlas; }

	// A pass over a screen of `screenSize` pixels; End sends what is left and restores GL state the
	// 3D renderer expects (no blending, depth test on).
	void Begin(glm::ivec2 screenSize);
	void End();

	void DrawRect(RectF rect, RgbaF color);
	// A sprite stretched over `rect`, optionally showing only part of it.
	void DrawSprite(RectF rect, const Sprite& sprite, RgbaF color, const ImageFill& fill = {});
	// A 9-sliced sprite: corners keep their pixel size (times borderScale), edges and centre stretch.
	// Corners shrink evenly when the rect is smaller than two borders.
	void DrawSliced(RectF rect, const Sprite& sprite, RgbaF color, float borderScale = 1.0f);
	// Any GL 2D texture (RGBA) with a uv rectangle, as raw images show.
	void DrawTexture(RectF rect, unsigned glTexture, RectF uvRect, RgbaF color);
	// Text from the left end of the first baseline; '\n' moves down one line. Returns the pen's x
	// after the last glyph.
	float DrawText(const Font& font, std::string_view utf8, glm::vec2 baseline, float size, RgbaF color);

	// Limits later draws to a screen rect (scroll views, masks); nullopt removes the limit.
	void SetClip(std::optional<RectF> limit);

	// Frees a font's glyph page (call before destroying a font that was drawn).
	void ForgetFont(const Font& font);
	const Render2DStats& LastStats() const { return stats; }

private:
	struct Vertex {
		float x, y, u, v;
		uint8_t r, g, b, a;
	};
	struct FontPage;

	void UseTexture(unsigned texture);
	void Emit(glm::vec2 position, glm::vec2 uv, RgbaF color);
	void Quad(RectF rect, glm::vec4 uv, RgbaF color);
	void Flush();  // closes the batch being collected
	void Submit(); // uploads changed glyph pages, then draws the recorded batches
	void ApplyClip(const std::optional<RectF>& clip);
	FontPage& PageFor(const Font& font);
	void SyncPage(FontPage& page);

	bool ready = false;
	bool inPass = false;
	GlProgram program;
	unsigned vao = 0, vertexBuffer = 0, atlasTexture = 0;
	unsigned currentTexture = 0;
	glm::ivec2 screen{0};
	struct Batch {
		unsigned texture;
		size_t first, count;
		std::optional<RectF> clip;
	};
	std::vector<Vertex> vertices; // the pass's so far
	std::vector<Batch> batches;
	size_t batchStart = 0; // first vertex of the batch being collected
	std::optional<RectF> clip;
	SpriteAtlas atlas;
	std::unordered_map<const Font*, std::unique_ptr<FontPage>> fontPages;
	Render2DStats stats;
};

} // namespace Engine
