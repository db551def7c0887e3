/*
 * Recomputes a private copy of a rest mesh whenever a blend weight changes. Setting the mesh makes
 * the copy and hands it to the MeshFilter; a changed weight then rewrites that copy in place.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/SceneObject.h"

namespace Engine {

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
	sharedMesh = std::move(mesh);
	// Without a mesh the list is empty, so each index is refused and Blend is not reached with a
	// null mesh.
	weights.assign(sharedMesh ? static_cast<size_t>(sharedMesh->BlendShapeCount()) : 0, 0.0f);
	blended = sharedMesh ? std::make_shared<Mesh>(*sharedMesh) : nullptr;
	auto* filter = GetObject().GetComponent<MeshFilter>();
	if (!filter) filter = &GetObject().AddComponent<MeshFilter>();
	filter->sharedMesh = blended;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
	if (index < 0 || index >= static_cast<int>(weights.size())) return 0.0f;
	return weights[static_cast<size_t>(index)];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
	if (index < 0 || index >= static_cast<int>(weights.size())) return;
	if (weights[static_cast<size_t>(index)] == weight) return;
	weights[static_cast<size_t>(index)] = weight;
	Blend();
}

// Starts from the rest vertices each time, so repeated changes add no drift. At weight 50 a delta
// of 2 moves a vertex by 1.
void SkinnedMeshRenderer::Blend() {
	std::vector<glm::vec3> vertices = sharedMesh->Vertices();
	for (size_t s = 0; s < weights.size(); ++s) {
		if (weights[s] == 0.0f) continue;
		const std::vector<glm::vec3>& deltas = sharedMesh->BlendShapeDeltas(static_cast<int>(s));
		const float share = weights[s] / 100.0f;
		for (size_t v = 0; v < vertices.size(); ++v)
			vertices[v] += deltas[v] * share;
	}
	blended->SetVertices(std::move(vertices));
	blended->RecalculateNormals();
	blended->RecalculateBounds();
}

} // namespace Engine
