#pragma once
// A renderer whose mesh carries blend shapes: it draws its rest mesh with every shape added in by
// its weight (0 none, 100 the whole offset). The blended mesh is its own copy, set on the
// object's MeshFilter (made when missing), so the rest mesh stays untouched and may be shared.

#include <memory>
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace Engine {

class SkinnedMeshRenderer : public MeshRenderer {
public:
	// The rest mesh with its shapes; every weight starts at 0.
	void SetSharedMesh(std::shared_ptr<Mesh> mesh);
	const std::shared_ptr<Mesh>& SharedMesh() const { return sharedMesh; }

	// Weights by shape index, 0..100 by convention (not clamped, so a tween may overshoot). An
	// index the mesh does not have reads 0 and is ignored when set.
	float GetBlendShapeWeight(int index) const;
	void SetBlendShapeWeight(int index, float weight);

	const Mesh* BlendedMesh() const { return blended.get(); }

private:
	void Blend();

	std::shared_ptr<Mesh> sharedMesh;
	std::shared_ptr<Mesh> blended;
	std::vector<float> weights;
};

} // namespace Engine
