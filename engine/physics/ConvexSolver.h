#pragma once
// Overlap and penetration of two convex world shapes by GJK on their support functions, with EPA
// for the minimum translation. Keeps its working buffers between calls, so a physics step makes no
// allocations once warmed up; one solver per physics system, not shared across threads.

#include <optional>
#include <vector>

#include "engine/physics/WorldShape.h"

namespace Engine {

struct Penetration {
	Vec3 normal;     // unit, from a towards b: moving a by -normal × depth separates them
	float depth = 0; // metres, >= 0
};

class ConvexSolver {
public:
	bool Overlap(const WorldShape& a, const WorldShape& b);
	// Penetration of a grown by `margin` (metres, >= 0) into b; nullopt when even the grown shapes
	// are apart. The depth includes the margin, so touching within the margin gives depth < margin.
	std::optional<Penetration> Penetrate(const WorldShape& a, const WorldShape& b, float margin);

private:
	struct Simplex {
		Vec3 points[4];
		int size = 0;
	};
	struct Face {
		int a, b, c;
		Vec3 normal;
		float distance;
	};

	Vec3 SupportAB(Vec3 direction) const;
	bool Gjk(Simplex& simplex);
	bool CompleteTetrahedron(Simplex& simplex);
	std::optional<Penetration> Epa(const Simplex& simplex);
	void AddFace(int a, int b, int c);
	void AddEdge(int a, int b);

	const WorldShape* shapeA = nullptr;
	const WorldShape* shapeB = nullptr;
	float margin = 0;
	Vec3 inside; // a point inside the polytope, to orient faces
	std::vector<Vec3> polytope;
	std::vector<Face> faces;
	std::vector<std::pair<int, int>> edges;
};

} // namespace Engine
