#pragma once
// Where an off-screen guide pointer sits, with no scene or camera: pure, so corners, targets behind
// the camera and the banner allowance are tested directly.

#include "engine/core/Math.h"

struct PointerPlacement {
	bool visible = false;      // false: the target is on the screen, the pointer hides
	Engine::Vec3 position;     // screen pixels, depth in z
	float angleDegrees = 0.0f; // local z turn that points the arrow's up side at the target
};

// `projected` is the target's screen point (pixels, z = depth; negative behind the camera, where
// the point is mirrored so the arrow still points the right way round). On the w × h screen the
// pointer hides; off it, it sits at the point clamped to [spacing, w − spacing] ×
// [spacing + adHeight, h − spacing], turned toward the point, counter-clockwise positive.
PointerPlacement PlacePointer(Engine::Vec3 projected, int w, int h, float spacing, float adHeight);

// The banner advert's height in pixels: 90, 50 or 32 density-independent units for screens taller
// than 720, taller than 400 or otherwise (units of dpi / 160 pixels).
float AdHeightFor(float dpi, int screenHeight);
