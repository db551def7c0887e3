#pragma once
// The store's item categories. Stored by name in "EquippedItems_" keys, so the names are fixed.

#include <string_view>

namespace TamrokGame::StoreSystem {

enum class StoreItemType { Skin = 0, Pet = 1 };

constexpr std::string_view ToString(StoreItemType type) {
	return type == StoreItemType::Skin ? "Skin" : "Pet";
}

} // namespace TamrokGame::StoreSystem
