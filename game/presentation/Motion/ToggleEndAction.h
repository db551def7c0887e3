#pragma once
// What an ObjectScaleToggle does around its pop: flags, stored in scene data.

#include <cstdint>

enum class ToggleEndAction : uint32_t { None = 0, Destroy = 1, Disable = 2, Enable = 4 };

constexpr ToggleEndAction operator|(ToggleEndAction a, ToggleEndAction b) {
	return static_cast<ToggleEndAction>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasFlag(ToggleEndAction set, ToggleEndAction flag) {
	return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) != 0;
}
