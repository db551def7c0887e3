/*
 * Trigger entry and exit both go through one helper that puts the collider's own object on the
 * layer named for that event.
 */
#include "game/presentation/Motion/LayerSwitcher.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace {
void MoveToLayer(Engine::Collider& other, const std::string& name) {
	const int layer = Engine::LayerMask::NameToLayer(name);
	// An undefined name gives a negative index, which must not reach SetLayer.
	if (layer >= 0) other.GetObject().SetLayer(layer);
}
} // namespace

void LayerSwitcher::OnTriggerEnter(Engine::Collider& other) {
	MoveToLayer(other, enter);
}

void LayerSwitcher::OnTriggerExit(Engine::Collider& other) {
	MoveToLayer(other, exit);
}
