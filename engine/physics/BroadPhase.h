#pragma once
// Sort and sweep along x over the step's world boxes, reporting only pairs with a body collider on
// at least one side: static colliders are never tested against each other, so a level's hundred
// trigger zones and walls cost nothing until something that moves comes near. The order is kept
// between steps and re-sorted by insertion, which is linear while things move a little.

#include <cmath>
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
		int bodiesLeft = TakeEdges(shapes, bodyOf);
		Sort();
		activeBodies.clear();
		activeStatics.clear();
		Active bodies{activeBodies}, statics{activeStatics};
		for (int i : order) {
			// Past the last body nothing reads the open statics again, and once no body is open
			// either, no later box can meet one.
			if (bodiesLeft == 0 && activeBodies.empty()) break;
			const auto ui = static_cast<size_t>(i);
			const WorldShape& s = shapes[ui];
			if (s.degenerate) continue;
			const float minX = starts[ui] - margin;
			Prune(bodies, minX);
			if (bodiesLeft > 0) Prune(statics, minX);
			const bool body = bodyOf[ui] >= 0;
			for (int j : activeBodies)
				if (OverlapYZ(s, shapes[static_cast<size_t>(j)], margin)) found(j, i);
			if (body) {
				for (int j : activeStatics)
					if (OverlapYZ(s, shapes[static_cast<size_t>(j)], margin)) found(j, i);
				--bodiesLeft;
				Join(bodies, i, ends[ui]);
			} else if (bodiesLeft > 0) {
				Join(statics, i, ends[ui]);
			}
		}
	}

private:
	// A list of boxes still open along x, with the smallest right edge among them, so a prune that
	// would find nothing to drop is skipped without walking the list.
	struct Active {
		std::vector<int>& list;
		float lowestMaxX = std::numeric_limits<float>::infinity();
	};

	// Each box's left and right edge along x, indexed like the shapes, read by the sort and prunes;
	// gives how many of the boxes that are not degenerate belong to a body.
	int TakeEdges(const std::vector<WorldShape>& shapes, const std::vector<int>& bodyOf);
	void Sort();
	static void Join(Active& active, int index, float maxX) {
		active.list.push_back(index);
		if (maxX < active.lowestMaxX) active.lowestMaxX = maxX;
	}
	void Prune(Active& active, float minX) const {
		if (active.lowestMaxX < minX) PruneSome(active, minX); // else no box in the list ends before minX
	}
	void PruneSome(Active& active, float minX) const;
	// Inline: a body near many statics asks it of each of them every step.
	static bool OverlapYZ(const WorldShape& a, const WorldShape& b, float margin) {
		const Bounds &p = a.bounds, &q = b.bounds;
		return !(std::fabs(p.center.y - q.center.y) > p.extents.y + q.extents.y + margin) &&
		       !(std::fabs(p.center.z - q.center.z) > p.extents.z + q.extents.z + margin);
	}

	std::vector<float> starts, ends;
	std::vector<int> order;
	std::vector<int> activeBodies, activeStatics;
	bool dirty = true;
};

} // namespace Engine
