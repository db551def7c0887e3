#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Engine {

namespace {

float MinX(const WorldShape& s) {
	return s.bounds.center.x - s.bounds.extents.x;
}

} // namespace

void BroadPhase::Sort(const std::vector<WorldShape>& shapes) {
	auto less = [&](int a, int b) {
		return MinX(shapes[static_cast<size_t>(a)]) < MinX(shapes[static_cast<size_t>(b)]);
	};
	if (dirty || order.size() != shapes.size()) {
		order.resize(shapes.size());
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

void BroadPhase::Join(Active& active, int index, float maxX) {
	active.list.push_back(index);
	if (maxX < active.lowestMaxX) active.lowestMaxX = maxX;
}

void BroadPhase::Prune(const std::vector<WorldShape>& shapes, Active& active, float minX) {
	if (!(active.lowestMaxX < minX)) return; // no box in the list ends before minX
	std::vector<int>& list = active.list;
	active.lowestMaxX = std::numeric_limits<float>::infinity();
	for (size_t k = 0; k < list.size();) {
		const float maxX = MaxX(shapes[static_cast<size_t>(list[k])]);
		if (maxX < minX) { // minX already holds the margin
			list[k] = list.back();
			list.pop_back();
		} else {
			if (maxX < active.lowestMaxX) active.lowestMaxX = maxX;
			++k;
		}
	}
}

bool BroadPhase::OverlapYZ(const WorldShape& a, const WorldShape& b, float margin) {
	for (int axis = 1; axis < 3; ++axis)
		if (std::fabs(a.bounds.center[axis] - b.bounds.center[axis]) >
		    a.bounds.extents[axis] + b.bounds.extents[axis] + margin)
			return false;
	return true;
}

} // namespace Engine
