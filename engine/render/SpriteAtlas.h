#pragma once
// The UI's shapes, drawn procedurally into one RGBA page at start: a white texel for plain quads,
// rounded boxes (9-sliceable), circles, rings, an arrow and a few icons. Shapes are white (icons may
// carry grey detail) with anti-aliased alpha, so any colour tints them. GL-free; Renderer2D uploads it.

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct Sprite {
	std::string name;
	glm::vec4 uv{0.0f};     // min u, min v (bottom), max u, max v
	glm::ivec2 size{0};     // pixels
	glm::vec4 border{0.0f}; // 9-slice insets in pixels: left, bottom, right, top; 0 = not sliced
	int index = 0;          // position in the atlas, stable for a build (inline text sprites use it)
};

class SpriteAtlas {
public:
	static constexpr int PageSize = 1024;

	// Names of the generated sprites.
	static constexpr std::string_view White = "White";
	static constexpr std::string_view RoundedBox = "RoundedBox";     // radius 16 px, border 20
	static constexpr std::string_view RoundedFrame = "RoundedFrame"; // the box's 4 px outline
	static constexpr std::string_view Circle = "Circle";
	static constexpr std::string_view Ring = "Ring";
	static constexpr std::string_view Arrow = "Arrow"; // points up
	static constexpr std::string_view Check = "Check";
	static constexpr std::string_view Cross = "Cross";
	static constexpr std::string_view Plus = "Plus";
	static constexpr std::string_view Star = "Star";
	static constexpr std::string_view Coin = "Coin";
	static constexpr std::string_view Lock = "Lock";

	SpriteAtlas(); // generates every shape

	const Sprite* Find(std::string_view name) const; // nullptr when unknown
	const Sprite& WhiteSprite() const { return sprites.front(); }
	const std::vector<Sprite>& Sprites() const { return sprites; }
	const std::vector<uint8_t>& Pixels() const { return pixels; } // RGBA, PageSize², bottom row first

private:
	struct Cursor {
		int x = 0, y = 0, rowHeight = 0;
	};

	// Reserves a cell and fills it from a signed distance (pixels, negative inside) and a grey level.
	template <class Shape>
	void Paint(std::string_view name, int width, int height, glm::vec4 border, Shape shape);

	std::vector<uint8_t> pixels;
	std::vector<Sprite> sprites;
	Cursor cursor;
};

} // namespace Engine
