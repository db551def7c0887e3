#pragma once
// Where a store item stands for this player. Stored as its number under "ItemState_" + key, so
// the values are fixed.

namespace TamrokGame::StoreSystem {

enum class StoreItemState { Locked = 0, Unlocked = 1, Bought = 2, Equipped = 3 };

} // namespace TamrokGame::StoreSystem
