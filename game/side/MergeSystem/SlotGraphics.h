#pragma once
// The number beside a slot: shown while the slot holds a piece, reading the piece's level + 1;
// hidden while it is empty. The levels -1 and 999 mark pieces without a number and leave the
// labels as they were.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class SceneObject;
}
namespace Engine::Ui {
class Text;
}

namespace TamrokGame::SlotSystem {

class Slot;

class SlotGraphics : public Engine::Component {
public:
	static constexpr int NoNumber = -1;
	static constexpr int NoNumberEither = 999;

	std::vector<Engine::Handle<Engine::SceneObject>> texts; // shown with a numbered piece
	std::vector<Engine::Handle<Engine::Ui::Text>> levelTexts;
	Engine::Handle<Slot> slot; // the slot on its own object, taken when created

	void OnSlotUpdate();
	void RemoveGraph();

protected:
	void Awake() override;
};

} // namespace TamrokGame::SlotSystem
