/*
 * Turns a list of items into GL draws in two replays of the same batches, one into a depth map
 * seen from the light and one into the caller's framebuffer. Each frame the items are matched to
 * cached GPU meshes, sorted, and written into a single instance array; a batch is a mesh plus a
 * slice of that array. The array must be uploaded before either pass, and the shadow map sized
 * before the light matrix is computed. Nothing is drawn until Init has succeeded. The mesh cache
 * outlives the frame and is thinned by age.
 */
#include "engine/render/Renderer3D.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "engine/render/Mesh.h"
#include "engine/util/Log.h"

namespace Engine {

namespace {

// Frames a GPU copy may go unused before it is freed; long enough that a mesh hidden for a moment
// is not re-uploaded, short enough that meshes of an unloaded scene do not pile up.
constexpr uint64_t EvictAfterFrames = 600;

// Depth of the light's box in shadow radii, centred on the shadowed area: casters up to three radii
// towards the light still throw shadows into it.
constexpr float ShadowDepthRadii = 6.0f;

// A mat4 attribute takes four consecutive locations, 2 to 5 here, so the colour comes at 6. These
// numbers must match the layout qualifiers in the shaders.
constexpr int AttrPosition = 0, AttrNormal = 1, AttrModel = 2, AttrColor = 6;

// Example for the normal: scaled by 2 along x, axes[0] is (2, 0, 0) and its squared scale 4, so
// normal (1, 0, 0) becomes 0.5 along x, as the inverse transpose gives. The result is not unit
// length; the fragment shader normalises it.
const char* LitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
out vec3 vNormal;
out vec4 vColor;
out vec4 vLightPosition;
void main() {
	vec4 world = aModel * vec4(aPosition, 1.0);
	// For rotation times scale, the inverse transpose is the matrix divided by each axis' squared
	// scale: right on non-uniformly scaled boxes (slabs, posts) without a per-vertex inverse, which
	// costs a software rasteriser dearly. Sheared matrices (rare: scaled parents of rotated children)
	// get slightly bent normals.
	mat3 axes = mat3(aModel);
	vec3 squaredScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
	vNormal = axes * (aNormal / squaredScale);
	vColor = aColor;
	vLightPosition = uLightViewProjection * world;
	gl_Position = uViewProjection * world;
}
)";

// Lit returns 1 for points outside the light's box, so they are never darkened. The bias grows
// from one to three texel depths as the surface turns away: with a 1024 map, from 2 / (6 * 1024),
// about 0.00033, to about 0.00098. Faces turned from the light skip the lookup, as their light
// term is zero anyway. Ambient runs from 0.7 for normals pointing down to 1.0 for those pointing
// up.
const char* LitFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
in vec4 vLightPosition;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform float uShadowTexelDepth;  // one texel's width in light depth units
out vec4 fragColor;
float Lit(float facing) {
	vec3 p = vLightPosition.xyz / vLightPosition.w * 0.5 + 0.5;
	if (uShadowStrength <= 0.0 || p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0)
		return 1.0;
	// Grazing surfaces need a larger bias against acne; linear filtering of the compare gives 2x2 PCF.
	float bias = uShadowTexelDepth * (1.0 + 2.0 * (1.0 - facing));
	float visible = texture(uShadowMap, vec3(p.xy, p.z - bias));
	return mix(1.0, visible, uShadowStrength);
}
void main() {
	vec3 n = normalize(vNormal);
	if (!gl_FrontFacing) n = -n;
	float facing = max(dot(n, uToLight), 0.0);
	float lit = facing > 0.0 ? Lit(facing) : 1.0;
	// A touch of sky-versus-ground in the ambient keeps unlit faces from reading as flat.
	vec3 ambient = uAmbient * (0.85 + 0.15 * n.y);
	fragColor = vec4(vColor.rgb * (ambient + uLightColor * facing * lit), vColor.a);
}
)";

// Uses the same attribute locations as the lit shader, so one vertex array serves both passes.
// Here uViewProjection receives the light's matrix.
const char* DepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in mat4 aModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0); }
)";

// Empty because only depth is kept, and the rasteriser writes that by itself.
const char* DepthFragment = R"(#version 330 core
void main() {}
)";

// Sort record for one item. The mesh is an untyped pointer because GpuMesh is private to
// Renderer3D and cannot be named here; item points into the caller's span, so records must not
// outlive BuildBatches.
struct Ordered {
	const void* gpu;
	const DrawItem* item;
	float depth; // along the camera's forward
};

} // namespace

// Buffers of one mesh version. Owned through unique_ptr in the cache, so its address stays put
// when the map rehashes and batches can hold plain pointers to it.
struct Renderer3D::GpuMesh {
	unsigned vao = 0, vertexBuffer = 0, indexBuffer = 0;
	// Stays 0 when this version has nothing to draw, which is how Prepare remembers a rejected or
	// empty mesh.
	int indexCount = 0;
	unsigned indexType = GL_UNSIGNED_SHORT;
	uint32_t version = 0;
	uint64_t lastUsedFrame = 0;

	// Needs the GL context current if buffers were made. A slot that never got that far holds
	// zeros and makes no GL call.
	~GpuMesh() {
		if (vao) glDeleteVertexArrays(1, &vao);
		if (vertexBuffer) glDeleteBuffers(1, &vertexBuffer);
		if (indexBuffer) glDeleteBuffers(1, &indexBuffer);
	}
};

// Copied to the GPU byte for byte. DrawBatch reads the matrix as four vec4 columns at offset 0 and
// the colour as four floats at its own offset, so a change of layout here must be matched there.
struct Renderer3D::Instance {
	glm::mat4 model;
	RgbaF color;
};

// Defined here, not in the header, because the members hold GpuMesh and Instance, which are
// complete types only in this file.
Renderer3D::Renderer3D() = default;

// While ready is false DrawFrame returns at once, so there are no meshes, instance buffer or
// shadow objects to delete.
Renderer3D::~Renderer3D() {
	if (!ready) return;
	ReleaseMeshes();
	glDeleteBuffers(1, &instanceBuffer);
	if (shadowFramebuffer) glDeleteFramebuffers(1, &shadowFramebuffer);
	if (shadowTexture) glDeleteTextures(1, &shadowTexture);
}

// May be called again: it returns true at once after a success, and tries afresh after a failure
// because ready is set last.
bool Renderer3D::Init() {
	if (ready) return true;
	if (!litProgram.Build("lit", LitVertex, LitFragment)) return false;
	if (!depthProgram.Build("shadow depth", DepthVertex, DepthFragment)) return false;
	glGenBuffers(1, &instanceBuffer);
	// glUniform1i writes to the program in use, so Use comes first. The sampler then stays on unit
	// 0, where ColourPass binds the shadow map.
	litProgram.Use();
	glUniform1i(litProgram.Uniform("uShadowMap"), 0);
	ready = true;
	return true;
}

// Runs the GpuMesh destructors, so the context must be current. The next frame rebuilds its
// batches before reading them and uploads again whatever it draws.
void Renderer3D::ReleaseMeshes() {
	meshes.clear();
}

// Returns the up-to-date GPU copy, or null when the mesh has nothing drawable. The version is
// stored before the checks, so a rejected or empty mesh is not examined again until its version
// changes.
const Renderer3D::GpuMesh* Renderer3D::Prepare(const Mesh& mesh) {
	auto& slot = meshes[mesh.Id()];
	if (slot && slot->version == mesh.Version()) {
		slot->lastUsedFrame = frame;
		return slot->indexCount > 0 ? slot.get() : nullptr;
	}
	// Every path past this line leaves a filled slot; EvictUnused relies on that, as it
	// dereferences entries without a null check.
	if (!slot) slot = std::make_unique<GpuMesh>();
	GpuMesh& gpu = *slot;
	gpu.version = mesh.Version();
	gpu.lastUsedFrame = frame;
	// Zero until the upload is done, so the early returns below leave the slot marked as not
	// drawable.
	gpu.indexCount = 0;
	const bool narrow = mesh.indexFormat == IndexFormat::UInt16;
	// Must precede the narrowing to uint16_t below, where an index of 70000 would wrap to 4464 and
	// join the wrong vertices.
	if (narrow && mesh.VertexCount() > Mesh::MaxUInt16Vertices) {
		// Logged once per version, since the slot now remembers this version as undrawable.
		Log::Error("Mesh '" + mesh.name + "': " + std::to_string(mesh.VertexCount()) +
		           " vertices exceed the 16-bit index format; not drawn");
		return nullptr;
	}
	if (mesh.Triangles().empty()) return nullptr;

	// A mesh without normals still draws, with normals made from its faces.
	const Mesh* source = &mesh;
	// The mesh is const and belongs to the caller, so missing normals are computed on a local
	// copy.
	Mesh withNormals;
	if (mesh.Normals().size() != mesh.VertexCount()) {
		withNormals = mesh;
		withNormals.RecalculateNormals();
		source = &withNormals;
	}
	// Six floats per vertex, position then normal: a stride of 24 bytes with the normal at byte
	// 12.
	std::vector<float> interleaved;
	interleaved.reserve(source->VertexCount() * 6);
	for (size_t i = 0; i < source->VertexCount(); ++i) {
		const glm::vec3 p = source->Vertices()[i], n = source->Normals()[i];
		interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
	}

	// Names are made once per slot; a later version refills the same buffers through glBufferData.
	if (!gpu.vao) {
		glGenVertexArrays(1, &gpu.vao);
		glGenBuffers(1, &gpu.vertexBuffer);
		glGenBuffers(1, &gpu.indexBuffer);
	}
	// The vertex array records the array buffer bound at each glVertexAttribPointer call and the
	// element buffer bound while it is current, so it must be bound before all of these.
	glBindVertexArray(gpu.vao);
	glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
	glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
	             interleaved.data(), GL_STATIC_DRAW);
	glEnableVertexAttribArray(AttrPosition);
	glVertexAttribPointer(AttrPosition, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
	glEnableVertexAttribArray(AttrNormal);
	glVertexAttribPointer(AttrNormal, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
	                      reinterpret_cast<const void*>(3 * sizeof(float)));
	// Four matrix columns and the colour, locations 2 to 6, advance once per instance. Their
	// pointers are left to DrawBatch, because the slice differs by batch.
	for (int column = 0; column < 5; ++column) {
		glEnableVertexAttribArray(AttrModel + column);
		glVertexAttribDivisor(AttrModel + column, 1);
	}
	glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
	const auto& tris = mesh.Triangles();
	if (narrow) {
		std::vector<uint16_t> indices(tris.begin(), tris.end());
		glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(),
		             GL_STATIC_DRAW);
		gpu.indexType = GL_UNSIGNED_SHORT;
	} else {
		std::vector<uint32_t> indices(tris.begin(), tris.end());
		glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(),
		             GL_STATIC_DRAW);
		gpu.indexType = GL_UNSIGNED_INT;
	}
	// Unbound so that a later element buffer binding cannot replace this mesh's indices.
	glBindVertexArray(0);
	gpu.indexCount = static_cast<int>(tris.size());
	++stats.uploads;
	return &gpu;
}

// Fills instances and the three batch lists for this frame. All lists index the same array, so
// appending order decides the slices: opaque, then transparent, then, if needed, a separate set of
// casters.
void Renderer3D::BuildBatches(const RenderCamera& camera, std::span<const DrawItem> items) {
	const glm::vec3 forward = camera.Forward();
	std::vector<Ordered> opaque, transparent;
	for (const auto& item : items) {
		if (!item.mesh) continue;
		const GpuMesh* gpu = Prepare(*item.mesh);
		if (!gpu) continue;
		// Column 3 of the matrix is the item's origin, so depth is measured to that point along
		// the view axis. With the camera at 0 looking along +z, an origin at (3, 0, 10) has depth
		// 10.
		const float depth = glm::dot(glm::vec3(item.model[3]) - camera.position, forward);
		(item.transparent ? transparent : opaque).push_back({gpu, &item, depth});
	}
	// Mesh first, so all items of a mesh fall into one batch; near to far inside it lets the depth
	// test reject hidden fragments early. std::less gives a total order for unrelated pointers,
	// which a plain < does not promise.
	std::sort(opaque.begin(), opaque.end(), [](const Ordered& a, const Ordered& b) {
		return a.gpu != b.gpu ? std::less<const void*>()(a.gpu, b.gpu) : a.depth < b.depth;
	});
	// Blending depends on order, so depth alone decides here. The stable sort keeps items of equal
	// depth in the caller's order, so they do not swap from frame to frame.
	std::stable_sort(transparent.begin(), transparent.end(),
	                 [](const Ordered& a, const Ordered& b) { return a.depth > b.depth; });

	instances.clear();
	opaqueBatches.clear();
	transparentBatches.clear();
	// Extends the last batch while the mesh stays the same and its slice ends where the array
	// ends. Transparent meshes A A B A after three opaque instances give slices starting at 3, 5
	// and 6 with counts 2, 1 and 1.
	const auto append = [this](const std::vector<Ordered>& ordered, std::vector<Batch>& out) {
		for (const auto& o : ordered) {
			const auto* gpu = static_cast<const GpuMesh*>(o.gpu);
			if (out.empty() || out.back().mesh != gpu ||
			    out.back().first + out.back().count != static_cast<int>(instances.size()))
				out.push_back({gpu, static_cast<int>(instances.size()), 0});
			++out.back().count;
			instances.push_back({o.item->model, o.item->color});
		}
	};
	append(opaque, opaqueBatches);
	append(transparent, transparentBatches);
	// Shadow casting is decided per item, so opaque batches skip non-casters in the depth pass by a
	// second list only when some item opts out; the common case shares the colour batches.
	shadowCasterBatches.clear();
	bool allCast = true;
	for (const auto& o : opaque)
		allCast = allCast && o.item->castShadows;
	if (allCast) {
		// The copied batches point at the same slices, so shadows need no further instance data.
		shadowCasterBatches = opaqueBatches;
		return;
	}
	std::vector<Ordered> casters;
	for (const auto& o : opaque)
		if (o.item->castShadows) casters.push_back(o);
	// Casters get their own contiguous copies at the end of the array. With three opaque items,
	// one opting out, and one transparent, the casters take slots 4 and 5.
	append(casters, shadowCasterBatches);
}

// Must follow BuildBatches, since the slices refer to this array.
void Renderer3D::UploadInstances() {
	const size_t bytes = instances.size() * sizeof(Instance);
	glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
	if (bytes > instanceCapacity) {
		// At least doubles, so a slowly growing scene seldom reallocates: from 1000 bytes, a need
		// of 1200 gives 2000 and a need of 5000 gives 5000. It never shrinks.
		instanceCapacity = std::max(bytes, instanceCapacity * 2);
		glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity), nullptr, GL_STREAM_DRAW);
	} else {
		// Orphan the old storage so the driver need not wait for last frame's draws.
		glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity), nullptr, GL_STREAM_DRAW);
	}
	if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
}

// Orthographic view along the light around the shadowed centre. Reads shadowTextureSize, so
// EnsureShadowMap has to run first.
glm::mat4 Renderer3D::LightViewProjection(const RenderCamera& camera) const {
	const float radius = std::max(shadows.radius, 0.1f);
	glm::vec3 center = shadows.center;
	if (shadows.followCamera) {
		const glm::vec3 forward = camera.Forward();
		// Solves camera.y + forward.y * t = 0: from height 10 with forward.y -0.5, t is 20. The
		// -0.05 limit avoids dividing by nearly zero, and farClip caps shallow views.
		const float t = forward.y < -0.05f ? -camera.position.y / forward.y : radius;
		center = camera.position + forward * std::min(t, camera.farClip);
	}
	RenderCamera eye;
	eye.rotation = RenderCamera::LookRotation(light.direction);
	// Snap the centre to whole shadow texels in light space, so shadow edges do not crawl as the
	// camera moves.
	const glm::mat3 toLight = glm::transpose(glm::mat3_cast(eye.rotation));
	// Radius 20 on a 1024 map gives texels 0.0390625 wide; a local x of 0.1 then snaps down to
	// 0.078125. Depth is left unsnapped, as moving along the light does not shift texel edges.
	const float texel = 2.0f * radius / static_cast<float>(std::max(shadowTextureSize, 1));
	glm::vec3 local = toLight * center;
	local.x = std::floor(local.x / texel) * texel;
	local.y = std::floor(local.y / texel) * texel;
	center = glm::transpose(toLight) * local;
	// Half the box depth back, three radii, which puts the centre midway between near 0 and far.
	eye.position = center - glm::normalize(light.direction) * (radius * ShadowDepthRadii * 0.5f);
	const glm::mat4 projection =
	    glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, radius * ShadowDepthRadii);
	return projection * eye.ViewMatrix();
}

// Allocates on first use or a change of size, even with shadows off, so the lit shader's sampler
// has a depth texture bound. When it allocates it leaves framebuffer 0 bound.
void Renderer3D::EnsureShadowMap() {
	const int size = std::clamp(shadows.mapSize, 256, 4096);
	if (shadowTexture && size == shadowTextureSize) return;
	if (!shadowTexture) glGenTextures(1, &shadowTexture);
	if (!shadowFramebuffer) glGenFramebuffers(1, &shadowFramebuffer);
	shadowTextureSize = size;
	glBindTexture(GL_TEXTURE_2D, shadowTexture);
	glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
	             nullptr);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
	// A sampler2DShadow needs compare mode. LEQUAL yields 1, lit, where the fragment is no farther
	// from the light than the stored depth.
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
	glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
	glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
	// There is no colour attachment, so colour drawing and reading are switched off; GL 3.3 would
	// otherwise count the framebuffer as incomplete.
	glDrawBuffer(GL_NONE);
	glReadBuffer(GL_NONE);
	if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
		Log::Error("Renderer3D: shadow framebuffer incomplete; shadows off");
		// DrawFrame reads this flag after the call, so the same frame already goes without the
		// shadow pass.
		shadows.enabled = false;
	}
	glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Shared by both passes; the caller has set the program, its uniforms and the render state.
void Renderer3D::DrawBatch(const Batch& batch, bool colourPass) {
	glBindVertexArray(batch.mesh->vao);
	// Each pointer call below captures the array buffer bound now. For a batch with first 3, the
	// slice begins 3 * sizeof(Instance) bytes in, and matrix column 2 lies 32 bytes further.
	glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
	// GL 3.3 has no base instance, so each batch points the per-instance attributes at its slice.
	const size_t base = static_cast<size_t>(batch.first) * sizeof(Instance);
	for (int column = 0; column < 4; ++column)
		glVertexAttribPointer(AttrModel + column, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
		                      reinterpret_cast<const void*>(base + column * sizeof(glm::vec4)));
	glVertexAttribPointer(AttrColor, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
	                      reinterpret_cast<const void*>(base + offsetof(Instance, color)));
	glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->indexCount, batch.mesh->indexType, nullptr,
	                        batch.count);
	if (colourPass) {
		++stats.drawCalls;
		stats.instances += batch.count;
		stats.triangles += static_cast<int64_t>(batch.mesh->indexCount / 3) * batch.count;
	} else {
		++stats.shadowDrawCalls;
	}
}

void Renderer3D::ShadowPass(const glm::mat4& lightViewProjection) {
	glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
	glViewport(0, 0, shadowTextureSize, shadowTextureSize);
	glClear(GL_DEPTH_BUFFER_BIT);
	// Only back faces cast: lit faces then cannot shadow themselves, and the ground, a one-sided plane
	// facing the light, costs nothing here (it is most of the map on a software rasteriser). The price
	// is that one-sided quads and planes cast no shadow. The offset settles what acne remains.
	glEnable(GL_CULL_FACE);
	// Front faces are clockwise, as in the colour pass, so culling GL_FRONT leaves the back ones.
	glFrontFace(GL_CW);
	glCullFace(GL_FRONT);
	glEnable(GL_POLYGON_OFFSET_FILL);
	glPolygonOffset(1.0f, 1.0f);
	depthProgram.Use();
	glUniformMatrix4fv(depthProgram.Uniform("uViewProjection"), 1, GL_FALSE,
	                   glm::value_ptr(lightViewProjection));
	for (const auto& batch : shadowCasterBatches)
		DrawBatch(batch, false);
	// Left on, the offset would also push back the depths of the colour pass.
	glDisable(GL_POLYGON_OFFSET_FILL);
	glCullFace(GL_BACK);
	glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer3D::ColourPass(const RenderCamera& camera, const glm::mat4& lightViewProjection,
                            glm::ivec2 viewportSize) {
	glViewport(0, 0, viewportSize.x, viewportSize.y);
	glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
	glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
	glEnable(GL_CULL_FACE);
	glCullFace(GL_BACK);
	glFrontFace(GL_CW); // our meshes wind clockwise seen from the front, and nothing is mirrored

	const float aspect = static_cast<float>(viewportSize.x) / static_cast<float>(std::max(viewportSize.y, 1));
	const glm::vec3 toLight = -glm::normalize(light.direction);
	const float i = std::max(light.intensity, 0.0f);
	litProgram.Use();
	glUniformMatrix4fv(litProgram.Uniform("uViewProjection"), 1, GL_FALSE,
	                   glm::value_ptr(camera.ViewProjection(aspect)));
	glUniformMatrix4fv(litProgram.Uniform("uLightViewProjection"), 1, GL_FALSE,
	                   glm::value_ptr(lightViewProjection));
	glUniform3f(litProgram.Uniform("uToLight"), toLight.x, toLight.y, toLight.z);
	glUniform3f(litProgram.Uniform("uLightColor"), light.color.r * i, light.color.g * i, light.color.b * i);
	glUniform3f(litProgram.Uniform("uAmbient"), ambient.r, ambient.g, ambient.b);
	// Zero makes the shader return before its lookup, so a map not drawn this frame has no effect.
	glUniform1f(litProgram.Uniform("uShadowStrength"), shadows.enabled ? shadows.strength : 0.0f);
	// The light box is 2 radius wide and ShadowDepthRadii radius deep.
	glUniform1f(litProgram.Uniform("uShadowTexelDepth"),
	            2.0f / (ShadowDepthRadii * static_cast<float>(std::max(shadowTextureSize, 1))));
	glActiveTexture(GL_TEXTURE0);
	glBindTexture(GL_TEXTURE_2D, shadowTexture);

	// Opaque items go first and write depth, so transparent ones behind them are rejected.
	glDisable(GL_BLEND);
	glDepthMask(GL_TRUE);
	for (const auto& batch : opaqueBatches)
		DrawBatch(batch, true);

	if (!transparentBatches.empty()) {
		glEnable(GL_BLEND);
		// Alpha has its own factors so an opaque target stays opaque: 0.5 over 1 gives 0.5 + 1 *
		// 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
		glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
		glDepthMask(GL_FALSE);
		for (const auto& batch : transparentBatches)
			DrawBatch(batch, true);
		// glClear obeys the depth mask, so leaving it off would stop the next frame from clearing
		// its depth buffers.
		glDepthMask(GL_TRUE);
		glDisable(GL_BLEND);
	}
	glBindVertexArray(0);
}

void Renderer3D::DrawFrame(const RenderCamera& camera, std::span<const DrawItem> items,
                           glm::ivec2 viewportSize) {
	if (!ready) return;
	// Advanced before any Prepare, so meshes drawn now carry the current number; stats are reset
	// before it too, because Prepare counts uploads.
	++frame;
	stats = {};
	BuildBatches(camera, items);
	UploadInstances();
	glEnable(GL_DEPTH_TEST);
	glDepthFunc(GL_LESS);
	// The shadow map has its own framebuffer; the colour pass goes back to the caller's (the
	// window's, or a picture's).
	GLint target = 0;
	// Has to be read before EnsureShadowMap and ShadowPass, which both can leave framebuffer 0
	// bound.
	glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
	EnsureShadowMap();
	const bool castShadows = shadows.enabled && shadows.strength > 0.0f;
	// Computed even without shadows, because ColourPass sets it as a uniform either way.
	const glm::mat4 lightViewProjection = LightViewProjection(camera);
	if (castShadows) ShadowPass(lightViewProjection);
	glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
	ColourPass(camera, lightViewProjection, viewportSize);
	EvictUnused();
}

// Sweeps on every 64th frame only. A mesh last used in frame 10 passes the limit at 611 and is
// freed at 640. Copies drawn this frame have age 0, so no current batch loses its mesh.
void Renderer3D::EvictUnused() {
	if (frame % 64 != 0) return;
	std::erase_if(
	    meshes, [this](const auto& entry) { return frame - entry.second->lastUsedFrame > EvictAfterFrames; });
}

} // namespace Engine
