#pragma once
// Draws one 3D frame from a flat list of items: a lit colour shader with one directional light, an
// ambient term and a shadow map (hardware 2 x 2 PCF). Opaque items go first, batched into one
// instanced draw per mesh (colour per instance), near to far within a batch; transparent items follow
// back to front with blending and no depth writes, batching only runs of the same mesh. Meshes are
// uploaded lazily and re-uploaded when their version changes; GPU copies unused for a while are freed.
// Needs a current GL 3.3 core context for everything but construction.

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/GlProgram.h"
#include "engine/render/RenderCamera.h"
#include "engine/render/RenderTypes.h"

namespace Engine {

class Mesh;

// One mesh to draw this frame. The mesh must outlive the DrawFrame call only.
struct DrawItem {
	const Mesh* mesh = nullptr;
	glm::mat4 model{1.0f}; // local to world
	RgbaF color;           // alpha is used only when transparent
	bool transparent = false;
	bool castShadows = true; // transparent items never cast; one-sided quads and planes neither
};

struct DirectionalLight {
	glm::vec3 direction{0.35f, -0.8f, 0.45f}; // the way the light travels; normalised when used
	RgbaF color = RgbaF::White();
	float intensity = 1.0f; // >= 0
};

// The shadowed region is a square box seen from the light. Following the camera centres it where
// the view meets the ground (y = 0), or `radius` ahead when the camera looks above the horizon.
struct ShadowSettings {
	bool enabled = true;
	int mapSize = 1024;   // texels per side, 256..4096
	float radius = 20.0f; // metres around the centre that receive shadows, > 0
	bool followCamera = true;
	glm::vec3 center{0.0f}; // used when not following the camera
	float strength = 1.0f;  // 0 = no darkening, 1 = full
};

struct Render3DStats {
	int drawCalls = 0; // colour pass
	int shadowDrawCalls = 0;
	int instances = 0;
	int64_t triangles = 0;
	int uploads = 0; // meshes sent to the GPU this frame
};

class Renderer3D {
public:
	Renderer3D();
	~Renderer3D();
	Renderer3D(const Renderer3D&) = delete;
	Renderer3D& operator=(const Renderer3D&) = delete;

	// Builds shaders and buffers. False with an error line when the context cannot run them.
	bool Init();
	bool IsReady() const { return ready; }

	RgbaF clearColor{0.53f, 0.72f, 0.88f, 1.0f};
	RgbaF ambient{0.38f, 0.40f, 0.46f, 1.0f}; // added to every surface, unshadowed
	DirectionalLight light;
	ShadowSettings shadows;

	// Clears the viewport (pixels, origin bottom-left of the framebuffer bound at the call, which
	// it draws into) and draws the items.
	// Items with a null or empty mesh are skipped.
	void DrawFrame(const RenderCamera& camera, std::span<const DrawItem> items, glm::ivec2 viewportSize);
	const Render3DStats& LastStats() const { return stats; }

	// Frees every GPU copy of a mesh (call before tearing down a context that outlives the renderer).
	void ReleaseMeshes();

private:
	struct GpuMesh;
	struct Instance;
	struct Batch {
		const GpuMesh* mesh;
		int first, count;
	};

	const GpuMesh* Prepare(const Mesh& mesh);
	void BuildBatches(const RenderCamera& camera, std::span<const DrawItem> items);
	void UploadInstances();
	glm::mat4 LightViewProjection(const RenderCamera& camera) const;
	void EnsureShadowMap();
	void ShadowPass(const glm::mat4& lightViewProjection);
	void ColourPass(const RenderCamera& camera, const glm::mat4& lightViewProjection,
	                glm::ivec2 viewportSize);
	void DrawBatch(const Batch& batch, bool colourPass);
	void EvictUnused();

	bool ready = false;
	GlProgram litProgram;
	GlProgram depthProgram;
	unsigned instanceBuffer = 0;
	size_t instanceCapacity = 0; // bytes
	unsigned shadowFramebuffer = 0;
	unsigned shadowTexture = 0;
	int shadowTextureSize = 0;

	std::unordered_map<uint64_t, std::unique_ptr<GpuMesh>> meshes; // by Mesh::Id
	std::vector<Instance> instances;                               // this frame, in batch order
	std::vector<Batch> opaqueBatches;
	std::vector<Batch> transparentBatches;
	std::vector<Batch> shadowCasterBatches;
	uint64_t frame = 0;
	Render3DStats stats;
};

} // namespace Engine
