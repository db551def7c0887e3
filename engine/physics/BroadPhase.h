#pragma once
// Sort and sweep along x over the step's world boxes, reporting only pairs with a body collider on
// at least one side: static colliders are never tested against each other, so a level's hundred
// trigger zones and walls cost nothing until something that moves comes near. The order is kept
// between steps and re-sorted by insertion, which is linear while things move a little.

#include <limits>
#include <vector>

#include "engine/physics/WorldShape.h"

namespace Engine {

class BroadPhase {
public:
	// The registry changed: the next sweep starts from a fresh order.
	void Invalidate() { dirty = true; }

	// Calls found(i, j) once for each pair of indices whose boxes, grown by margin (metres), overlap
	// where bodyOf[i] or bodyOf[j] is a body (>= 0); degenerate shapes are skipped.
	template <class F>
	void Sweep(const std::vector<WorldShape>& shapes, const std::vector<int>& bodyOf, float margin,
	           F&& found) {
		Sort(shapes);
		activeBodies.clear();
		activeStatics.clear();
		Active bodies{activeBodies}, statics{activeStatics};
		for (int i : order) {
			const WorldShape& s = shapes[static_cast<size_t>(i)];
			if (s.degenerate) continue;
			const float minX = s.bounds.center.x - s.bounds.extents.x - margin;
			Prune(shapes, bodies, minX);
			Prune(shapes, statics, minX);
			const bool body = bodyOf[static_cast<size_t>(i)] >= 0;
			for (int j : activeBodies)
				if (OverlapYZ(s, shapes[static_cast<size_t>(j)], margin)) found(j, i);
			if (body)
				for (int j : activeStatics)
					if (OverlapYZ(s, shapes[static_cast<size_t>(j)], margin)) found(j, i);
			Join(body ? bodies : statics, i, MaxX(s));
		}
	}

private:
	// A list of boxes still open along x, with the smallest right edge among them, so a prune that
	// would find nothing to drop is skipped without walking the list.
	struct Active {
		std::vector<int>& list;
		float lowestMaxX = std::numeric_limits<float>::infinity();
	};

	void Sort(const std::vector<WorldShape>& shapes);
	static float MaxX(const WorldShape& s) { return s.bounds.center.x + s.bounds.extents.x; }
	static void Join(Active& active, int index, float maxX);
	static void Prune(const std::vector<WorldShape>& shapes, Active& active, float minX);
	static bool OverlapYZ(const WorldShape& a, const WorldShape& b, float margin);

	std::vector<int> order;
	std::vector<int> activeBodies, activeStatics;
	bool dirty = true;
};

} // namespace Engine
