/*
 * Gathers the pile in OnValidate and releases all of it from the trigger callback, by making each
 * body non-kinematic so that physics moves it.
 */
#include "game/devtools/Prototypes/HoleChecker.h"

#include <algorithm>
#include <tuple>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

void HoleChecker::OnValidate() {
	Engine::Transform* parent = blockParent.Get();
	if (!parent) return;
	blocks.clear();
	for (Engine::Transform* child : parent->Children())
		blocks.push_back(Engine::HandleOf(*child));
	// Height decides first: y 0, x 5 comes before y 1, x 0. Blocks at equal positions keep their
	// child order.
	std::stable_sort(blocks.begin(), blocks.end(), [](const auto& a, const auto& b) {
		const Engine::Vec3 pa = a->Position(), pb = b->Position();
		return std::tie(pa.y, pa.x, pa.z) < std::tie(pb.y, pb.x, pb.z);
	});
}

void HoleChecker::OnTriggerEnter(Engine::Collider& other) {
	if (!other.CompareTag("Hole")) return;
	for (const auto& h : blocks)
		if (Engine::Transform* block = h.Get())
			if (auto* body = block->GetObject().GetComponent<Engine::Rigidbody>()) body->isKinematic = false;
}
