/*
 * Builds a convex solid from a mesh, as vertices for support queries and outward planes that bound
 * it. Build measures the mesh and picks a path: flat input is outlined in 2D and extruded, the
 * rest gets planes from its triangles, from a search over vertex triples, or from its bounding
 * box. The paths add their planes through AddPlane, which drops repeats, and the bounds are taken
 * last from the finished vertices.
 */
#include "engine/physics/ConvexHull.h"

#include <algorithm>
#include <cmath>

#include "engine/util/Log.h"

namespace Engine {

namespace {

struct Point2 {
	float u, v;
	int index;
};

// Twice the signed area of triangle o, a, b, positive when b lies left of the line from o to a:
// (0,0), (1,0), (1,1) gives 1.
float Cross2(const Point2& o, const Point2& a, const Point2& b) {
	return (a.u - o.u) * (b.v - o.v) - (a.v - o.v) * (b.u - o.u);
}

// Monotone chain: counter-clockwise hull without collinear points.
std::vector<Point2> Hull2D(std::vector<Point2> pts) {
	std::sort(pts.begin(), pts.end(),
	          [](const Point2& a, const Point2& b) { return a.u < b.u || (a.u == b.u && a.v < b.v); });
	if (pts.size() < 3) return pts;
	std::vector<Point2> hull(pts.size() * 2);
	size_t k = 0;
	for (const Point2& p : pts) {
		// Popping on zero as well as on right turns is what removes collinear and repeated points.
		while (k >= 2 && Cross2(hull[k - 2], hull[k - 1], p) <= 0)
			--k;
		hull[k++] = p;
	}
	// The upper chain runs back from the second-last point, as the last is already on the hull;
	// `lower` stops it from popping the finished lower chain.
	for (size_t i = pts.size() - 1, lower = k + 1; i-- > 0;) {
		while (k >= lower && Cross2(hull[k - 2], hull[k - 1], pts[i]) <= 0)
			--k;
		hull[k++] = pts[i];
	}
	// The way back ends on the starting point again, so that second copy is cut off.
	hull.resize(k - 1);
	return hull;
}

// Needs at least one point, or the division is by zero.
Vec3 Centroid(const std::vector<Vec3>& points) {
	Vec3 sum;
	for (Vec3 p : points)
		sum += p;
	return sum / static_cast<float>(points.size());
}

} // namespace

ConvexHull ConvexHull::Build(const ConvexMesh& mesh, float planarThickness) {
	ConvexHull hull;
	if (mesh.vertices.empty()) return hull;
	Bounds b{mesh.vertices[0], {}};
	for (Vec3 p : mesh.vertices)
		b.Encapsulate(p);
	int flatAxis = -1, flatCount = 0;
	for (int axis = 0; axis < 3; ++axis)
		if (b.Size()[axis] < FlatExtent) {
			++flatCount;
			// With two flat axes the thinner one is kept, though the count below then rejects the
			// mesh.
			if (flatAxis < 0 || b.Size()[axis] < b.Size()[flatAxis]) flatAxis = axis;
		}
	if (flatCount >= 2) return hull; // a line or a point encloses nothing
	if (flatAxis >= 0)
		hull.BuildExtruded(mesh.vertices, flatAxis, std::fabs(planarThickness));
	else
		hull.BuildSolid(mesh);
	hull.FinishBounds();
	return hull;
}

// Reads the first vertex unconditionally, so the hull must not be empty. On a tie the earlier
// vertex wins.
Vec3 ConvexHull::Support(Vec3 dir) const {
	Vec3 best = vertices[0];
	float bestDot = Dot(best, dir);
	for (Vec3 v : vertices) {
		float d = Dot(v, dir);
		if (d > bestDot) {
			bestDot = d;
			best = v;
		}
	}
	return best;
}

// A flat outline becomes a prism: its 2D hull at two heights, capped top and bottom, with one
// side plane per outline edge.
void ConvexHull::BuildExtruded(const std::vector<Vec3>& points, int flatAxis, float thickness) {
	const int ua = (flatAxis + 1) % 3, va = (flatAxis + 2) % 3;
	std::vector<Point2> flat;
	flat.reserve(points.size());
	float level = 0;
	for (size_t i = 0; i < points.size(); ++i) {
		flat.push_back({points[i][ua], points[i][va], static_cast<int>(i)});
		level += points[i][flatAxis];
	}
	level /= static_cast<float>(points.size());
	std::vector<Point2> outline = Hull2D(std::move(flat));
	// Collinear points leave an outline of two; returning before any vertex is stored keeps the
	// hull empty.
	if (outline.size() < 3 || thickness <= 0) return;
	const float half = thickness * 0.5f;
	for (int side : {-1, 1})
		for (const Point2& p : outline) {
			Vec3 v;
			v[ua] = p.u;
			v[va] = p.v;
			v[flatAxis] = level + side * half;
			vertices.push_back(v);
		}
	Vec3 axis;
	axis[flatAxis] = 1;
	AddPlane(axis, level + half);
	// The downward normal flips the sign of the offset: level 2 and half 0.1 give -1.9, which
	// holds for heights of 1.9 and up.
	AddPlane(-axis, -(level - half));
	for (size_t i = 0; i < outline.size(); ++i) {
		const Point2& p = outline[i];
		const Point2& q = outline[(i + 1) % outline.size()];
		Vec3 n;
		n[ua] = q.v - p.v; // right of a counter-clockwise edge is outside
		n[va] = -(q.u - p.u);
		float len = n.Magnitude();
		if (len < 1e-9f) continue;
		n /= len;
		Vec3 onEdge;
		onEdge[ua] = p.u;
		onEdge[va] = p.v;
		AddPlane(n, Dot(n, onEdge));
	}
}

void ConvexHull::BuildSolid(const ConvexMesh& mesh) {
	vertices = mesh.vertices;
	const Vec3 inside = Centroid(vertices);
	// Triangles index the mesh's own vertex order, so this path must come before duplicates are
	// removed.
	if (!mesh.triangles.empty() && mesh.triangles.size() % 3 == 0) {
		PlanesFromTriangles(mesh, inside);
		return;
	}
	std::vector<Vec3> unique;
	// Merges points less than a micrometre apart, so repeats do not count towards the brute-force
	// limit.
	for (Vec3 v : vertices)
		if (std::none_of(unique.begin(), unique.end(),
		                 [&](Vec3 u) { return (u - v).SqrMagnitude() < 1e-12f; }))
			unique.push_back(v);
	vertices = std::move(unique);
	if (vertices.size() <= MaxBruteForceVertices) {
		PlanesByBruteForce(inside);
		return;
	}
	// Too many loose points to search for faces: ray casts see the mesh's box instead.
	Log::Warning("MeshCollider: a mesh of " + std::to_string(vertices.size()) +
	             " vertices without triangles is ray cast as its bounding box");
	// Just the planes become a box; the vertices stay as they are, so support queries still follow
	// the real points.
	Bounds b{vertices[0], {}};
	for (Vec3 p : vertices)
		b.Encapsulate(p);
	for (int axis = 0; axis < 3; ++axis) {
		Vec3 n;
		n[axis] = 1;
		AddPlane(n, b.Max()[axis]);
		AddPlane(-n, -b.Min()[axis]);
	}
}

void ConvexHull::PlanesFromTriangles(const ConvexMesh& mesh, Vec3 inside) {
	for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
		uint32_t i0 = mesh.triangles[t], i1 = mesh.triangles[t + 1], i2 = mesh.triangles[t + 2];
		// A triangle with an index out of range is skipped and the others still count.
		if (i0 >= vertices.size() || i1 >= vertices.size() || i2 >= vertices.size()) continue;
		Vec3 a = vertices[i0];
		Vec3 n = Cross(vertices[i1] - a, vertices[i2] - a);
		float len = n.Magnitude();
		if (len < 1e-12f) continue;
		n /= len;
		// The vertex average lies within the hull, so a normal facing it is turned round; triangle
		// winding therefore does not matter.
		if (Dot(n, a - inside) < 0) n = -n;
		AddPlane(n, Dot(n, a));
	}
}

// Every triple of points whose plane has all points on one side is a face. Cubic in the vertex
// count, so only for the small run-time meshes (cones, wedges) that come without triangles.
void ConvexHull::PlanesByBruteForce(Vec3 inside) {
	const size_t n = vertices.size();
	for (size_t i = 0; i < n; ++i)
		for (size_t j = i + 1; j < n; ++j)
			for (size_t k = j + 1; k < n; ++k) {
				Vec3 normal = Cross(vertices[j] - vertices[i], vertices[k] - vertices[i]);
				float len = normal.Magnitude();
				if (len < 1e-9f) continue;
				normal /= len;
				if (Dot(normal, vertices[i] - inside) < 0) normal = -normal;
				float offset = Dot(normal, vertices[i]);
				// The slack of 1e-5 lets points on the same face pass despite rounding.
				bool face = std::all_of(vertices.begin(), vertices.end(),
				                        [&](Vec3 v) { return Dot(normal, v) <= offset + 1e-5f; });
				if (face) AddPlane(normal, offset);
			}
}

void ConvexHull::AddPlane(Vec3 normal, float offset) {
	// Coplanar triangles give the same plane, so a cube's twelve triangles end as six planes.
	for (const HullPlane& p : planes)
		if (Dot(p.normal, normal) > 0.99999f && std::fabs(p.offset - offset) < 1e-5f) return;
	planes.push_back({normal, offset});
}

void ConvexHull::FinishBounds() {
	if (vertices.empty()) return;
	bounds = {vertices[0], {}};
	for (Vec3 p : vertices)
		bounds.Encapsulate(p);
}

} // namespace Engine
