#include "engine/graphics/ImageFill.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

void AddBox(std::vector<glm::vec2>& out, glm::vec2 lo, glm::vec2 hi) {
	out.insert(out.end(), {lo, {lo.x, hi.y}, hi, lo, hi, {hi.x, lo.y}});
}

// Where a ray from the centre at `angle` (radians from the origin side, in the fill's turning sense)
// leaves the square: the ray is scaled until its larger component reaches the edge.
glm::vec2 EdgePoint(glm::vec2 originDir, float angle, bool clockwise) {
	const float s = std::sin(clockwise ? -angle : angle), c = std::cos(angle);
	const glm::vec2 d(originDir.x * c - originDir.y * s, originDir.x * s + originDir.y * c);
	const float reach = std::max(std::abs(d.x), std::abs(d.y));
	return glm::vec2(0.5f) + d * (0.5f / reach);
}

void AddRadial(std::vector<glm::vec2>& out, int origin, bool clockwise, float amount) {
	constexpr float Quarter = 1.57079632679f;
	static constexpr glm::vec2 Directions[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
	const glm::vec2 originDir = Directions[std::clamp(origin, 0, 3)];
	const float end = amount * 4.0f * Quarter;
	// Fan from the centre through the start edge point, each corner passed, and the end point.
	std::vector<float> angles{0.0f};
	for (float corner = 0.5f * Quarter; corner < end; corner += Quarter)
		angles.push_back(corner);
	angles.push_back(end);
	const glm::vec2 centre(0.5f);
	for (size_t i = 0; i + 1 < angles.size(); ++i)
		out.insert(out.end(), {centre, EdgePoint(originDir, angles[i], clockwise),
		                       EdgePoint(originDir, angles[i + 1], clockwise)});
}

} // namespace

std::vector<glm::vec2> FillTriangles(const ImageFill& fill) {
	const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
	std::vector<glm::vec2> out;
	if (amount <= 0.0f) return out;
	if (amount >= 1.0f) {
		AddBox(out, {0, 0}, {1, 1});
		return out;
	}
	switch (fill.method) {
	case FillMethod::Horizontal:
		if (fill.origin == 1)
			AddBox(out, {1 - amount, 0}, {1, 1});
		else
			AddBox(out, {0, 0}, {amount, 1});
		break;
	case FillMethod::Vertical:
		if (fill.origin == 1)
			AddBox(out, {0, 1 - amount}, {1, 1});
		else
			AddBox(out, {0, 0}, {1, amount});
		break;
	case FillMethod::Radial360:
		AddRadial(out, fill.origin, fill.clockwise, amount);
		break;
	}
	return out;
}

} // namespace Engine
