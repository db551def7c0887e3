#pragma once
// A clothes rail: a tray that registers itself with the rail manager at its first frame, so a
// freshly dropped box of clothes holds only kinds some rail accepts.

#include "game/world/MachineSystem/Tray.h"

class Hanger : public Tray {
protected:
	void Start() override;
};
