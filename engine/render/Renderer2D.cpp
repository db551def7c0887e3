/*
 * Records 2D draws as coloured, textured triangles and sends them to GL in batches. Init must
 * succeed before Begin has any effect, and draws outside Begin and End are ignored. Each draw
 * picks its texture with UseTexture and appends vertices through Emit; Flush closes a batch
 * whenever the texture or clip changes. Submit, run by End or by ForgetFont, uploads changed glyph
 * pages and then replays the batches in order from a single vertex buffer.
 */
#include "engine/render/Renderer2D.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/graphics/Font.h"
#include "engine/graphics/Utf8.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/util/Log.h"

namespace Engine {

namespace {

// Tested only when a draw begins, so a batch may exceed it by that draw's own vertices.
constexpr size_t MaxBatchVertices = 60000;

// Maps pixels to clip space: on a screen 1920 wide, x = 480 becomes 0.25 * 2 - 1 = -0.5.
const char* SpriteVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
	vUv = aUv;
	vColor = aColor;
	gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* SpriteFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

// Out-of-range values are clamped first, since casting them to a byte would wrap. 0.5 becomes 128.
uint8_t Channel(float value) {
	return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

unsigned MakeTexture(int size, bool singleChannel, const void* pixels) {
	unsigned texture = 0;
	glGenTextures(1, &texture);
	glBindTexture(GL_TEXTURE_2D, texture);
	// Rows are tightly packed; GL's default alignment of 4 expects padding after single-channel
	// rows whose width is not a multiple of 4.
	glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
	if (singleChannel) {
		glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
		// Glyph coverage reads as white with that alpha, so text shares the sprite shader.
		const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
		glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
	} else {
		glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
	}
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
	return texture;
}

} // namespace

// One font's glyph pixels and their GL copy. The texture is 0 until SyncPage first uploads, and
// uploadedRevision tells whether the copy is stale. Destruction needs the GL context current.
struct Renderer2D::FontPage {
	explicit FontPage(const Font& font) : glyphs(font) {}
	~FontPage() {
		if (texture) glDeleteTextures(1, &texture);
	}
	GlyphAtlas glyphs;
	unsigned texture = 0;
	uint32_t uploadedRevision = 0;
};

Renderer2D::Renderer2D() = default;

Renderer2D::~Renderer2D() {
	// Init sets ready last, so without it there are no GL objects here to delete.
	if (!ready) return;
	fontPages.clear();
	glDeleteTextures(1, &atlasTexture);
	glDeleteBuffers(1, &vertexBuffer);
	glDeleteVertexArrays(1, &vao);
}

bool Renderer2D::Init() {
	if (ready) return true;
	if (!program.Build("sprite", SpriteVertex, SpriteFragment)) return false;
	glGenVertexArrays(1, &vao);
	glGenBuffers(1, &vertexBuffer);
	glBindVertexArray(vao);
	// Must be bound before the attribute pointers are set, because each pointer captures the
	// buffer bound at that moment.
	glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
	glEnableVertexAttribArray(0);
	glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
	                      reinterpret_cast<const void*>(offsetof(Vertex, x)));
	glEnableVertexAttribArray(1);
	glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
	                      reinterpret_cast<const void*>(offsetof(Vertex, u)));
	glEnableVertexAttribArray(2);
	// Normalized, so bytes 0 to 255 reach the shader as 0 to 1.
	glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
	                      reinterpret_cast<const void*>(offsetof(Vertex, r)));
	glBindVertexArray(0);
	atlasTexture = MakeTexture(SpriteAtlas::PageSize, false, atlas.Pixels().data());
	program.Use();
	// Setting a uniform needs the program in use. Unit 0 is the one Submit activates.
	glUniform1i(program.Uniform("uTexture"), 0);
	ready = true;
	return true;
}

void Renderer2D::Begin(glm::ivec2 screenSize) {
	if (!ready) return;
	inPass = true;
	screen = screenSize;
	stats = {};
	vertices.clear();
	batches.clear();
	batchStart = 0;
	clip.reset();
	currentTexture = atlasTexture;
	glViewport(0, 0, screen.x, screen.y);
	glDisable(GL_DEPTH_TEST);
	glDisable(GL_CULL_FACE);
	glEnable(GL_BLEND);
	// Alpha is accumulated too, so a screenshot of UI over a cleared frame stays opaque.
	glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Renderer2D::End() {
	if (!inPass) return;
	// Drawn before the clip is lifted; a scissor left on would also cut the next frame's clear.
	Submit();
	ApplyClip(std::nullopt);
	clip.reset();
	inPass = false;
	glDisable(GL_BLEND);
	glEnable(GL_DEPTH_TEST);
	glBindVertexArray(0);
}

// A batch takes the texture and clip in force when it closes, so call this before changing either.
// With nothing collected it does nothing.
void Renderer2D::Flush() {
	if (vertices.size() == batchStart) return;
	batches.push_back({currentTexture, batchStart, vertices.size() - batchStart, clip});
	batchStart = vertices.size();
}

void Renderer2D::Submit() {
	Flush();
	if (batches.empty()) return;
	// Syncing binds textures, so it has to finish before the loop below binds its own.
	for (auto& [font, page] : fontPages)
		SyncPage(*page);
	program.Use();
	glUniform2f(program.Uniform("uScreen"), static_cast<float>(screen.x), static_cast<float>(screen.y));
	glActiveTexture(GL_TEXTURE0);
	glBindVertexArray(vao);
	glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
	glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
	             GL_STREAM_DRAW);
	for (size_t i = 0; i < batches.size(); ++i) {
		const Batch& batch = batches[i];
		// The first batch sets the scissor unconditionally, as the state left by earlier code is
		// unknown here.
		if (i == 0 || batch.clip != batches[i - 1].clip) ApplyClip(batch.clip);
		glBindTexture(GL_TEXTURE_2D, batch.texture);
		glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
		++stats.drawCalls;
		stats.vertices += static_cast<int>(batch.count);
	}
	vertices.clear();
	batches.clear();
	batchStart = 0;
}

// Rects and sprites share the atlas and stay in one batch; a rect, some text and another rect make
// three.
void Renderer2D::UseTexture(unsigned texture) {
	if (texture != currentTexture || vertices.size() - batchStart >= MaxBatchVertices) Flush();
	currentTexture = texture;
}

void Renderer2D::Emit(glm::vec2 position, glm::vec2 uv, RgbaF color) {
	vertices.push_back({position.x, position.y, uv.x, uv.y, Channel(color.r), Channel(color.g),
	                    Channel(color.b), Channel(color.a)});
}

// Two triangles sharing the lower-left to upper-right diagonal, as six vertices because there is
// no index buffer. In uv, x and y are the lower-left corner, z and w the upper-right.
void Renderer2D::Quad(RectF rect, glm::vec4 uv, RgbaF color) {
	const glm::vec2 lo(rect.x, rect.y), hi(rect.XMax(), rect.YMax());
	Emit(lo, {uv.x, uv.y}, color);
	Emit({lo.x, hi.y}, {uv.x, uv.w}, color);
	Emit(hi, {uv.z, uv.w}, color);
	Emit(lo, {uv.x, uv.y}, color);
	Emit(hi, {uv.z, uv.w}, color);
	Emit({hi.x, lo.y}, {uv.z, uv.y}, color);
}

void Renderer2D::DrawRect(RectF rect, RgbaF color) {
	if (!inPass) return;
	UseTexture(atlasTexture);
	// White texels times the colour give a plain fill without leaving the sprite atlas.
	Quad(rect, atlas.WhiteSprite().uv, color);
}

void Renderer2D::DrawSprite(RectF rect, const Sprite& sprite, RgbaF color, const ImageFill& fill) {
	if (!inPass) return;
	UseTexture(atlasTexture);
	if (fill.amount >= 1.0f) {
		Quad(rect, sprite.uv, color);
		return;
	}
	const glm::vec2 uvLo(sprite.uv.x, sprite.uv.y),
	    uvSize(sprite.uv.z - sprite.uv.x, sprite.uv.w - sprite.uv.y);
	// The points are fractions of the rect and serve for both position and uv, so a partial fill
	// cuts the image instead of squeezing it.
	for (const glm::vec2 p : FillTriangles(fill))
		Emit({rect.x + p.x * rect.width, rect.y + p.y * rect.height}, uvLo + p * uvSize, color);
}

void Renderer2D::DrawSliced(RectF rect, const Sprite& sprite, RgbaF color, float borderScale) {
	if (!inPass) return;
	UseTexture(atlasTexture);
	// Insets on screen: the sprite's border scaled, shrunk evenly if two of them do not fit.
	glm::vec4 inset = sprite.border * borderScale;
	// With borders of 20 and a rect 30 wide and 100 high, fitX is 30 / 40 = 0.75 and fitY is 1.
	// The smaller one scales all four insets to 15, keeping corners in proportion.
	const float fitX = inset.x + inset.z > rect.width ? rect.width / (inset.x + inset.z) : 1.0f;
	const float fitY = inset.y + inset.w > rect.height ? rect.height / (inset.y + inset.w) : 1.0f;
	inset *= std::min(fitX, fitY);
	const float xs[4] = {rect.x, rect.x + inset.x, rect.XMax() - inset.z, rect.XMax()};
	const float ys[4] = {rect.y, rect.y + inset.y, rect.YMax() - inset.w, rect.YMax()};
	const glm::vec2 texel(1.0f / SpriteAtlas::PageSize);
	// Texture cuts use the unscaled border, so a shrunken corner still shows its whole artwork.
	const float us[4] = {sprite.uv.x, sprite.uv.x + sprite.border.x * texel.x,
	                     sprite.uv.z - sprite.border.z * texel.x, sprite.uv.z};
	const float vs[4] = {sprite.uv.y, sprite.uv.y + sprite.border.y * texel.y,
	                     sprite.uv.w - sprite.border.w * texel.y, sprite.uv.w};
	// Cells with no width or height, such as the middle column when the borders just fit, are
	// skipped.
	for (int j = 0; j < 3; ++j)
		for (int i = 0; i < 3; ++i)
			if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
				Quad({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
				     {us[i], vs[j], us[i + 1], vs[j + 1]}, color);
}

void Renderer2D::DrawTexture(RectF rect, unsigned glTexture, RectF uvRect, RgbaF color) {
	if (!inPass) return;
	// Only the GL name is recorded, so the texture must stay alive until the batch is submitted.
	UseTexture(glTexture);
	Quad(rect, {uvRect.x, uvRect.y, uvRect.XMax(), uvRect.YMax()}, color);
}

Renderer2D::FontPage& Renderer2D::PageFor(const Font& font) {
	// Keyed by address: a new font at a freed font's address would find the old page unless
	// ForgetFont ran.
	auto& page = fontPages[&font];
	if (!page) page = std::make_unique<FontPage>(font);
	return *page;
}

void Renderer2D::SyncPage(FontPage& page) {
	if (page.uploadedRevision == page.glyphs.Revision()) return;
	if (!page.texture) {
		page.texture = MakeTexture(GlyphAtlas::PageSize, true, page.glyphs.Pixels().data());
	} else {
		glBindTexture(GL_TEXTURE_2D, page.texture);
		glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
		glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GlyphAtlas::PageSize, GlyphAtlas::PageSize, GL_RED,
		                GL_UNSIGNED_BYTE, page.glyphs.Pixels().data());
	}
	page.uploadedRevision = page.glyphs.Revision();
}

float Renderer2D::DrawText(const Font& font, std::string_view utf8, glm::vec2 baseline, float size,
                           RgbaF color) {
	if (!inPass || !font.IsLoaded() || size <= 0.0f) return baseline.x;
	FontPage& page = PageFor(font);
	// Bakes at the nearest whole size and stretches the rest: 17.4 uses 17 with a scale of about
	// 1.024.
	const int baked = std::clamp(static_cast<int>(std::lround(size)), 1, GlyphAtlas::MaxPixelSize);
	const float scale = size / static_cast<float>(baked);
	// The whole string is baked before any quad is emitted, so uvs are read after its new glyphs
	// are in.
	for (size_t pos = 0; pos < utf8.size();)
		page.glyphs.Glyph(DecodeUtf8(utf8, pos), baked);
	if (!page.texture) SyncPage(page); // later bakes go up at the end of the pass
	UseTexture(page.texture);

	glm::vec2 pen = baseline;
	char32_t previous = 0;
	for (size_t pos = 0; pos < utf8.size();) {
		const char32_t cp = DecodeUtf8(utf8, pos);
		if (cp == '\n') {
			// Y points up, so a new line lowers the pen. Resetting previous stops kerning across
			// the break.
			pen = {baseline.x, pen.y - font.LineHeight(size)};
			previous = 0;
			continue;
		}
		if (previous) pen.x += font.Kerning(previous, cp, size);
		const AtlasGlyph& glyph = page.glyphs.Glyph(cp, baked);
		if (glyph.size.x > 0.0f) {
			glm::vec2 corner = pen + glyph.offset * scale;
			// Unscaled glyphs land on whole pixels, which keeps small text crisp.
			if (scale == 1.0f) corner = glm::round(corner);
			Quad({corner.x, corner.y, glyph.size.x * scale, glyph.size.y * scale}, glyph.uv, color);
		}
		// Advances by the requested size, not the baked one, so rounding of glyph corners never
		// builds up along the line.
		pen.x += font.Advance(cp, size);
		previous = cp;
	}
	return pen.x;
}

void Renderer2D::SetClip(std::optional<RectF> limit) {
	if (!ready) return;
	// Earlier draws must close under the old clip. The new limit replaces it and is not
	// intersected with it.
	Flush();
	clip = limit;
	if (!inPass) ApplyClip(limit);
}

void Renderer2D::ApplyClip(const std::optional<RectF>& limit) {
	if (!limit) {
		glDisable(GL_SCISSOR_TEST);
		return;
	}
	glEnable(GL_SCISSOR_TEST);
	// GL also counts from the bottom-left, so y needs no flip. Negative sizes become 0 because
	// glScissor rejects them.
	glScissor(static_cast<GLint>(std::floor(limit->x)), static_cast<GLint>(std::floor(limit->y)),
	          static_cast<GLsizei>(std::max(0.0f, std::ceil(limit->width))),
	          static_cast<GLsizei>(std::max(0.0f, std::ceil(limit->height))));
}

void Renderer2D::ForgetFont(const Font& font) {
	if (inPass) Submit(); // the recorded draws still read its page
	// Destroys the page and its texture; a font that was never drawn has no entry, and nothing
	// happens.
	fontPages.erase(&font);
}

} // namespace Engine
