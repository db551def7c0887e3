#include "engine/nav/NavMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

#include "engine/util/Log.h"

// Design note. The bake is Recast's usual pipeline over one tile: voxelise the boxes, drop spans agents
// cannot stand under, compact, carve obstacle footprints, erode by the agent radius, partition into
// regions, trace contours and build polygons. Our areas are stored in Recast as area + 1 because Recast
// reserves 0 for "nothing here", and come back as polygon areas with the matching mask bit as flags.
//
// Boxes turn only about Y, so every walkable top is flat. That lets the bake skip the costly general
// steps: a box goes in as one solid span per covered column instead of twelve rasterised triangles, the
// ledge filter is left to erosion (a column with no neighbour within a step is already an edge), and
// Detour fans the polygons instead of a sampled height-detail mesh. A 60 m x 40 m level at 0.1 m cells
// bakes several times faster for it.
//
// Obstacle footprints are marked empty before erosion, over their whole height. Voxels alone would not
// keep agents out: a low obstacle merges with the floor span under it and takes the floor's area, and a
// surface rasterised from faces only leaves the floor inside a tall box walkable.

namespace Engine::Nav {

namespace {

struct RecastDeleter {
	void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
	void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
	void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
	void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
template <class T> using RecastPtr = std::unique_ptr<T, RecastDeleter>;

struct Grid {
	rcConfig config{};
	float bmin[3];
	float bmax[3];
};

bool IsCarving(const NavSurfaceBox& surface) {
	return surface.area == NavArea::NotWalkable;
}

std::string ValidateInput(const NavBuildInput& input) {
	const NavBuildSettings& s = input.settings;
	if (!(s.cellSize > 0 && s.cellHeight > 0 && s.agentHeight > 0 && s.agentRadius >= 0 &&
	      s.agentClimb >= 0 && s.maxSlopeDegrees >= 0 && s.maxSlopeDegrees <= 90))
		return "bad settings";
	bool anyWalkable = false;
	for (const NavSurfaceBox& surface : input.surfaces) {
		if (surface.area < 0 || surface.area >= NavArea::MaxAreas) return "a surface has an unknown area";
		anyWalkable = anyWalkable || !IsCarving(surface);
	}
	if (!anyWalkable) return "no walkable surfaces";
	return {};
}

void Grow(float bmin[3], float bmax[3], const NavBox& box) {
	for (const glm::vec3& corner : box.Corners()) {
		for (int i = 0; i < 3; ++i) {
			bmin[i] = std::min(bmin[i], corner[i]);
			bmax[i] = std::max(bmax[i], corner[i]);
		}
	}
}

// Recast rounds span tops up to whole cells, so a floor a hair above a cell boundary would bake a cell
// higher and agents would hover above it. Lowering the grid bottom so the largest walkable surface's top
// lies just under a boundary puts that floor, and anything a whole number of cells above it, within a
// millimetre of its true height.
void AlignToGround(const NavBuildInput& input, float cellHeight, float& bottom) {
	const NavSurfaceBox* ground = nullptr;
	for (const NavSurfaceBox& surface : input.surfaces) {
		const float area = surface.box.halfExtents.x * surface.box.halfExtents.z;
		if (!IsCarving(surface) && (!ground || area > ground->box.halfExtents.x * ground->box.halfExtents.z))
			ground = &surface;
	}
	const float top = ground->box.center.y + ground->box.halfExtents.y;
	const float cells = std::ceil((top - bottom) / cellHeight) + 1.0f;
	bottom = top - (cells - 0.01f) * cellHeight;
}

Grid MakeGrid(const NavBuildInput& input) {
	const NavBuildSettings& s = input.settings;
	Grid grid;
	rcConfig& c = grid.config;
	c.cs = s.cellSize;
	c.ch = s.cellHeight;
	c.walkableSlopeAngle = s.maxSlopeDegrees;
	c.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / c.ch));
	c.walkableClimb = static_cast<int>(std::floor(s.agentClimb / c.ch));
	c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / c.cs));
	c.maxEdgeLen = static_cast<int>(12.0f / c.cs);
	c.maxSimplificationError = 1.3f;
	c.minRegionArea = 8 * 8;
	c.mergeRegionArea = 20 * 20;
	c.maxVertsPerPoly = 6;

	// Walkable ground bounds the grid sideways; obstacles only stretch it upwards, so their tops land
	// in the heightfield instead of being clipped to it.
	for (int i = 0; i < 3; ++i)
		grid.bmin[i] = 1e30f, grid.bmax[i] = -1e30f;
	for (const NavSurfaceBox& surface : input.surfaces)
		Grow(grid.bmin, grid.bmax, surface.box);
	for (const NavBox& obstacle : input.obstacles) {
		for (const glm::vec3& corner : obstacle.Corners()) {
			grid.bmin[1] = std::min(grid.bmin[1], corner.y);
			grid.bmax[1] = std::max(grid.bmax[1], corner.y);
		}
	}
	AlignToGround(input, c.ch, grid.bmin[1]);
	rcVcopy(c.bmin, grid.bmin);
	rcVcopy(c.bmax, grid.bmax);
	rcCalcGridSize(c.bmin, c.bmax, c.cs, &c.width, &c.height);
	return grid;
}

// Adds `box` as one solid span per column: columns whose centre it covers, or for `grow` > 0 whose
// centre is within `grow` of it. `area` is the Recast area of its top.
bool RasteriseBox(rcContext& ctx, const NavBox& box, unsigned char area, float grow, const rcConfig& c,
                  rcHeightfield& hf) {
	const float radians = glm::radians(box.yawDegrees);
	const glm::vec2 axisX{std::cos(radians), -std::sin(radians)}; // the box's own x and z on the ground
	const glm::vec2 axisZ{std::sin(radians), std::cos(radians)};
	const glm::vec2 half{box.halfExtents.x + grow, box.halfExtents.z + grow};
	const float reach = std::abs(axisX.x) * half.x + std::abs(axisZ.x) * half.y; // world x half width
	const float reachZ = std::abs(axisX.y) * half.x + std::abs(axisZ.y) * half.y;
	const int x0 = std::max(0, static_cast<int>(std::floor((box.center.x - reach - c.bmin[0]) / c.cs)));
	const int x1 =
	    std::min(c.width - 1, static_cast<int>(std::floor((box.center.x + reach - c.bmin[0]) / c.cs)));
	const int z0 = std::max(0, static_cast<int>(std::floor((box.center.z - reachZ - c.bmin[2]) / c.cs)));
	const int z1 =
	    std::min(c.height - 1, static_cast<int>(std::floor((box.center.z + reachZ - c.bmin[2]) / c.cs)));

	const float top = std::ceil((box.center.y + box.halfExtents.y - c.bmin[1]) / c.ch);
	const float bottom = std::floor((box.center.y - box.halfExtents.y - c.bmin[1]) / c.ch);
	if (top < 0) return true; // wholly below the grid
	const auto smax = static_cast<unsigned short>(std::min<float>(top, RC_SPAN_MAX_HEIGHT));
	const auto smin = static_cast<unsigned short>(std::clamp<float>(bottom, 0, smax - 1));
	for (int z = z0; z <= z1; ++z) {
		for (int x = x0; x <= x1; ++x) {
			const glm::vec2 d{c.bmin[0] + (x + 0.5f) * c.cs - box.center.x,
			                  c.bmin[2] + (z + 0.5f) * c.cs - box.center.z};
			if (std::abs(glm::dot(d, axisX)) > half.x || std::abs(glm::dot(d, axisZ)) > half.y) continue;
			if (!rcAddSpan(&ctx, hf, x, z, smin, smax, area, c.walkableClimb)) return false;
		}
	}
	return true;
}

bool Rasterise(rcContext& ctx, const NavBuildInput& input, const rcConfig& c, rcHeightfield& hf) {
	for (const NavSurfaceBox& surface : input.surfaces) {
		const unsigned char area =
		    IsCarving(surface) ? RC_NULL_AREA : static_cast<unsigned char>(surface.area + 1);
		if (!RasteriseBox(ctx, surface.box, area, 0.0f, c, hf)) return false;
	}
	for (const NavBox& obstacle : input.obstacles) {
		// Grown by half a cell so every column the obstacle touches is blocked, not only those it covers.
		if (!RasteriseBox(ctx, obstacle, RC_NULL_AREA, 0.5f * c.cs, c, hf)) return false;
	}
	return true;
}

// Empties every span whose top lies in the box's footprint between a step below its bottom and a cell
// above its top: the floor it stands on and any ledge inside it.
void CarveFootprint(rcContext& ctx, const NavBox& box, const rcConfig& c, rcCompactHeightfield& chf) {
	const std::array<glm::vec3, 8> corners = box.Corners();
	float verts[4 * 3];
	for (int i = 0; i < 4; ++i)
		std::memcpy(&verts[i * 3], &corners[i][0], sizeof(float) * 3);
	const float bottom = corners[0].y - static_cast<float>(c.walkableClimb) * c.ch;
	const float top = corners[4].y + c.ch;
	rcMarkConvexPolyArea(&ctx, verts, 4, bottom, top, RC_NULL_AREA, chf);
}

// Recast areas back to ours, with the mask bit as flags.
void StoreAreas(rcPolyMesh& mesh) {
	for (int i = 0; i < mesh.npolys; ++i) {
		const int area = mesh.areas[i] - 1;
		mesh.areas[i] = static_cast<unsigned char>(area);
		mesh.flags[i] = static_cast<unsigned short>(NavArea::Mask(area));
	}
}

// Without a detail mesh: the tops are flat, so Detour's own fan of each polygon is exact.
NavMeshData MakeTile(const rcPolyMesh& mesh, const NavBuildSettings& s) {
	dtNavMeshCreateParams params{};
	params.verts = mesh.verts;
	params.vertCount = mesh.nverts;
	params.polys = mesh.polys;
	params.polyAreas = mesh.areas;
	params.polyFlags = mesh.flags;
	params.polyCount = mesh.npolys;
	params.nvp = mesh.nvp;
	params.walkableHeight = s.agentHeight;
	params.walkableRadius = s.agentRadius;
	params.walkableClimb = s.agentClimb;
	rcVcopy(params.bmin, mesh.bmin);
	rcVcopy(params.bmax, mesh.bmax);
	params.cs = mesh.cs;
	params.ch = mesh.ch;
	params.buildBvTree = true;

	unsigned char* bytes = nullptr;
	int size = 0;
	NavMeshData data;
	if (!dtCreateNavMeshData(&params, &bytes, &size)) return data;
	data.tile.assign(bytes, bytes + size);
	data.polygonCount = mesh.npolys;
	dtFree(bytes);
	return data;
}

NavMeshData Failed(std::string& problem, const char* reason) {
	problem = reason;
	return {};
}

} // namespace

NavMeshData NavMeshBuilder::Build(const NavBuildInput& input) {
	std::string problem;
	NavMeshData data = Bake(input, problem);
	if (!problem.empty()) Log::Error("Navigation bake failed: " + problem);
	return data;
}

NavMeshData NavMeshBuilder::Bake(const NavBuildInput& input, std::string& problem) {
	problem = ValidateInput(input);
	if (!problem.empty()) return {};
	rcContext ctx(false);
	Grid grid = MakeGrid(input);
	const rcConfig& c = grid.config;

	RecastPtr<rcHeightfield> hf(rcAllocHeightfield());
	if (!hf || !rcCreateHeightfield(&ctx, *hf, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch))
		return Failed(problem, "no memory for the heightfield");
	if (!Rasterise(ctx, input, c, *hf)) return Failed(problem, "rasterising");
	rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *hf);
	rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *hf);

	RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
	if (!chf || !rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *hf, *chf))
		return Failed(problem, "compacting");
	hf.reset();
	for (const NavSurfaceBox& surface : input.surfaces)
		if (IsCarving(surface)) CarveFootprint(ctx, surface.box, c, *chf);
	for (const NavBox& obstacle : input.obstacles)
		CarveFootprint(ctx, obstacle, c, *chf);
	if (!rcErodeWalkableArea(&ctx, c.walkableRadius, *chf)) return Failed(problem, "eroding");
	if (!rcBuildRegionsMonotone(&ctx, *chf, 0, c.minRegionArea, c.mergeRegionArea))
		return Failed(problem, "partitioning");

	RecastPtr<rcContourSet> contours(rcAllocContourSet());
	if (!contours || !rcBuildContours(&ctx, *chf, c.maxSimplificationError, c.maxEdgeLen, *contours))
		return Failed(problem, "tracing contours");
	RecastPtr<rcPolyMesh> mesh(rcAllocPolyMesh());
	if (!mesh || !rcBuildPolyMesh(&ctx, *contours, c.maxVertsPerPoly, *mesh))
		return Failed(problem, "building polygons");
	if (mesh->npolys == 0) return Failed(problem, "nothing is walkable");
	StoreAreas(*mesh);

	NavMeshData data = MakeTile(*mesh, input.settings);
	if (data.IsEmpty()) return Failed(problem, "packing the tile");
	return data;
}

} // namespace Engine::Nav
