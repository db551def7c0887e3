/*
 * Turns a list of normalised tree instances into primitive scene objects, one trunk and one crown
 * each. Replacing the list rebuilds the whole set: Draw destroys the object the drawn handle
 * points to, makes a new "Trees" child and asks WorldPosition where each tree stands. Editing a
 * tree therefore means handing over a complete list.
 */
#include "game/side/GrassSystem/TreeTerrain.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"

using namespace Engine;

void TreeTerrain::SetTreeInstances(std::vector<TreeInstance> instances) {
	treeInstances = std::move(instances);
	// A set already on show is redrawn even while the component is disabled, so it cannot go
	// stale; with neither condition met the list is only stored.
	if (drawn.IsAlive() || IsActiveAndEnabled()) Draw();
}

// With size.x 10 and the corner at x = 5, a normalised 0.5 lands at 0.5 * 10 + 5 = 10. Only the
// object's position counts, not its rotation or scale.
Vec3 TreeTerrain::WorldPosition(const TreeInstance& tree) const {
	const Vec3 corner = GetTransform().Position();
	return {tree.position.x * size.x + corner.x, tree.position.y * size.y + corner.y,
	        tree.position.z * size.z + corner.z};
}

void TreeTerrain::Draw() {
	if (SceneObject* old = drawn.Get()) Destroy(*old);
	SceneObject& trees = CreateObject("Trees", &GetTransform());
	drawn = trees.GetHandle();
	for (size_t i = 0; i < treeInstances.size(); ++i) {
		const TreeInstance& tree = treeInstances[i];
		// Skipped, not compacted, so the number in a trunk's or crown's name stays the instance's
		// index.
		if (tree.IsBlank()) continue;
		SceneObject& trunk = CreateObject("Trunk_" + std::to_string(i), &trees.GetTransform());
		trunk.GetTransform().SetPosition(WorldPosition(tree) + Vec3{0, 0.6f * tree.heightScale, 0});
		trunk.GetTransform().SetLocalScale(
		    {0.3f * tree.widthScale, 1.2f * tree.heightScale, 0.3f * tree.widthScale});
		AddPrimitive(trunk, PrimitiveType::Cube, {0.45f, 0.3f, 0.18f, 1});
		SceneObject& crown = CreateObject("Crown_" + std::to_string(i), &trees.GetTransform());
		crown.GetTransform().SetPosition(WorldPosition(tree) + Vec3{0, 1.8f * tree.heightScale, 0});
		crown.GetTransform().SetLocalScale(Vec3::One() * (1.4f * tree.widthScale));
		AddPrimitive(crown, PrimitiveType::Sphere, tree.color);
	}
}
