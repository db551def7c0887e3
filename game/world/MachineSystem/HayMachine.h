#pragma once
// The plain machine: one item in, one item out per output, ready again 0.3 s after producing.

#include "game/world/MachineSystem/Machine.h"

class HayMachine : public Machine {};
