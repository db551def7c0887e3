#pragma once
// A tray with places where someone can stand at it (a shop stand); tags itself "Stand".

#include <string_view>
#include <vector>

#include "game/world/MachineSystem/Tray.h"

class Stand : public Tray {
public:
	static constexpr std::string_view StandTag = "Stand";

	std::vector<Engine::Handle<Engine::Transform>> availablePositions; // inspector
	std::vector<Engine::Handle<Engine::Transform>> occupiedPositions;

	void FillWithCollectable() override { Tray::FillWithCollectable(capacity); }
	using Tray::FillWithCollectable;

	Engine::Transform* GetRandomPosition() const; // null when none is free
	void OccupyPosition(Engine::Transform& position);
	void FreePosition(Engine::Transform& position);

protected:
	void Start() override { Object().SetTag(std::string(StandTag)); }
};
