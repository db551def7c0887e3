#include "game/presentation/PointerPlacement.h"

#include <cmath>

using Engine::Vec3;

PointerPlacement PlacePointer(Vec3 p, int w, int h, float spacing, float adHeight) {
	if (p.z < 0) p = -p;
	const float width = static_cast<float>(w), height = static_cast<float>(h);
	if (p.x >= 0 && p.x <= width && p.y >= 0 && p.y <= height) return {};
	PointerPlacement placed;
	placed.visible = true;
	// Clamp by hand: on a screen narrower than twice the spacing the bounds cross, and the pointer
	// should still land somewhere rather than trip an assertion.
	const float x = std::fmin(std::fmax(p.x, spacing), width - spacing);
	const float y = std::fmin(std::fmax(p.y, spacing + adHeight), height - spacing);
	placed.position = {x, y, p.z};
	Vec3 direction = p - placed.position;
	direction.z = 0;
	const float length = direction.Magnitude();
	if (length > Engine::Epsilon)
		placed.angleDegrees = std::atan2(-direction.x / length, direction.y / length) * Engine::Rad2Deg;
	return placed;
}

float AdHeightFor(float dpi, int screenHeight) {
	const float d = dpi / 160.0f;
	if (!(d > 0)) return 0.0f;
	const float units = static_cast<float>(screenHeight) / d;
	const float banner = units > 720 ? 90.0f : (units > 400 ? 50.0f : 32.0f);
	return d * banner;
}
