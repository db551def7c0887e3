/*
 * Scales a patch's badge to 1.5 times its resting size when a player or cleaner collider enters,
 * so 1.25 becomes 1.875, and back to rest when one leaves, using the shared ScaleBadge.
 */
#include "game/side/GrassSystem/GrassPresetTrigger.h"

#include "engine/physics/Collider.h"
#include "game/guests/CleanObjectTrigger.h"
#include "game/side/GrassSystem/GrassPreset.h"

using namespace Engine;

bool GrassPresetTrigger::IsWalker(const Collider& other) {
	return other.CompareTag(CleanObjectTrigger::PlayerTag) ||
	       other.CompareTag(CleanObjectTrigger::CleanerTag);
}

void GrassPresetTrigger::OnTriggerEnter(Collider& other) {
	if (IsWalker(other)) ScaleBadge(interactionCanvas, interactionCanvasScale * GrassPreset::BadgeGrowth);
}

void GrassPresetTrigger::OnTriggerExit(Collider& other) {
	if (IsWalker(other)) ScaleBadge(interactionCanvas, interactionCanvasScale);
}
