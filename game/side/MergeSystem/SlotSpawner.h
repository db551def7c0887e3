#pragma once
// Marks the object a board's new pieces come from; the board's manager does the making.

#include "engine/core/Component.h"

namespace TamrokGame::SlotSystem {

class SlotSpawner : public Engine::Component {};

} // namespace TamrokGame::SlotSystem
