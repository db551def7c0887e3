/*
 * Turns total experience into a level and the progress within it, with no state of its own.
 * ProgressFor counts the thresholds reached, then reads the gaps around that count.
 */
#include "game/presentation/MoneyPopper/ExperienceProgress.h"

#include <cstddef>

int CalculateLevel(const std::vector<int>& levelExpList, int exp) {
	int level = 0;
	for (int threshold : levelExpList) {
		if (threshold > exp) break;
		++level;
	}
	return level;
}

namespace {
// The gap from threshold `index` to the next, or 0 when there is no next.
int SpanAfter(const std::vector<int>& list, std::size_t index) {
	return index + 1 < list.size() ? list[index + 1] - list[index] : 0;
}
} // namespace

ExperienceProgress ProgressFor(const std::vector<int>& levelExpList, int exp) {
	const int counted = CalculateLevel(levelExpList, exp);
	const int count = static_cast<int>(levelExpList.size());
	// Tested before the top-level case, because an empty list also has counted >= count and would
	// give level 0.
	if (counted == 0) return {1, 0, SpanAfter(levelExpList, 0), false};
	if (counted >= count) {
		const int span = count >= 2 ? levelExpList[count - 1] - levelExpList[count - 2] : 0;
		return {count, span, span, true};
	}
	// With thresholds 0, 100, 250 and exp 120, counted is 2 and index 1: level 2, progress 20,
	// span 150.
	const std::size_t index = static_cast<std::size_t>(counted - 1);
	return {counted, exp - levelExpList[index], SpanAfter(levelExpList, index), false};
}
