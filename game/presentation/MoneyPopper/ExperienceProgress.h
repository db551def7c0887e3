#pragma once
// The experience curve read as levels: pure, so the counter's edge cases are tested without a scene.
// Thresholds are cumulative: entry i is the total experience at which level i + 1 begins, rising
// and starting at 0 in the shipped data.

#include <vector>

// The number of thresholds from the start that are at most `exp`, stopping at the first above it.
// 0 when `exp` is below the first one (or the list is empty).
int CalculateLevel(const std::vector<int>& levelExpList, int exp);

// What the experience counter draws.
struct ExperienceProgress {
	int level = 1;     // >= 1
	int progress = 0;  // experience into the level, 0..span
	int span = 0;      // experience the level spans; 0 when the list cannot say
	bool full = false; // at or past the last threshold: the bar shows full
};

// Inside the curve: the level, the experience since its threshold and the gap to the next one.
// Below the first threshold (or with no list): level 1 with no progress. At or past the last
// threshold there is no next level: the top level, with the last gap shown as complete. Never
// reads past the end of the list.
ExperienceProgress ProgressFor(const std::vector<int>& levelExpList, int exp);
