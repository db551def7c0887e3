#pragma once
// The level-up board: one picture per player level, the one for the new level shown on the integer
// "OnLevelUp" (heard while enabled). A level with no picture shows none.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class CanvasLevelUp : public Engine::Component {
public:
	static constexpr std::string_view OnLevelUp = "OnLevelUp"; // int: the new player level

	std::vector<Engine::Handle<Engine::SceneObject>> resources; // inspector: picture i is level i + 1

	void ShowLevel(int level); // hides all, then shows picture level − 1 when there is one

protected:
	void OnEnable() override;
	void OnDisable() override;
};
