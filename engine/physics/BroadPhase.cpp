/*
 * Prepares what the header's Sweep walks: TakeEdges stores each box's interval along x, Sort
 * orders the indices by left edge, and PruneSome drops open boxes the sweep has passed. Sort and
 * PruneSome read those stored edges, so TakeEdges has to run first.
 */
#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <numeric>

namespace Engine {

int BroadPhase::TakeEdges(const std::vector<WorldShape>& shapes, const std::vector<int>& bodyOf) {
	starts.resize(shapes.size());
	ends.resize(shapes.size());
	int bodies = 0;
	for (size_t i = 0; i < shapes.size(); ++i) {
		const Bounds& b = shapes[i].bounds;
		starts[i] = b.center.x - b.extents.x;
		ends[i] = b.center.x + b.extents.x;
		if (bodyOf[i] >= 0 && !shapes[i].degenerate) ++bodies;
	}
	return bodies;
}

void BroadPhase::Sort() {
	auto less = [&](int a, int b) { return starts[static_cast<size_t>(a)] < starts[static_cast<size_t>(b)]; };
	// A changed count also forces a rebuild, since kept indices could miss shapes or run past the
	// end.
	if (dirty || order.size() != starts.size()) {
		order.resize(starts.size());
		std::iota(order.begin(), order.end(), 0);
		std::sort(order.begin(), order.end(), less);
		dirty = false;
		return;
	}
	for (size_t i = 1; i < order.size(); ++i) {
		int value = order[i];
		size_t j = i;
		for (; j > 0 && less(value, order[j - 1]); --j)
			order[j] = order[j - 1];
		order[j] = value;
	}
}

void BroadPhase::PruneSome(Active& active, float minX) const {
	std::vector<int>& list = active.list;
	active.lowestMaxX = std::numeric_limits<float>::infinity();
	for (size_t k = 0; k < list.size();) {
		const float maxX = ends[static_cast<size_t>(list[k])];
		if (maxX < minX) { // minX already holds the margin
			// The last entry takes the freed slot, so k stays put to test it next.
			list[k] = list.back();
			list.pop_back();
		} else {
			if (maxX < active.lowestMaxX) active.lowestMaxX = maxX;
			++k;
		}
	}
}

} // namespace Engine
