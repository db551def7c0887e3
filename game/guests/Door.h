#pragma once
// A three-part door that opens while a character with one of its tags stands in its zone: the
// first part swings about its vertical axis, the second turns about its local z axis and the third
// slides along its local x axis. Nobody is counted: the first tagged body to leave closes it even
// while another stands inside, and every tagged entry opens it again.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Engine {
class SceneObject;
}

class Door : public Engine::Component {
public:
	static constexpr float MoveSeconds = 0.3f;
	static constexpr Engine::Vec3 SwingOpen{0, -55, 0}, SwingClosed{0, 180, 0};
	static constexpr Engine::Vec3 TurnOpen{0, 0, 105}, TurnClosed{0, 0, 0};
	static constexpr float SlideOpen = -3.085f, SlideClosed = -1.085f;

	std::vector<Engine::Handle<Engine::SceneObject>> doors; // inspector: at least three parts
	std::vector<std::string> tags;                          // inspector: who may pass

	bool Opens(const Engine::Component& other) const; // its tag is one of `tags`
	void OpenDoor();
	void CloseDoor();

protected:
	void OnTriggerEnter(Engine::Collider& other) override;
	void OnTriggerExit(Engine::Collider& other) override;

private:
	void MoveTo(Engine::Vec3 swing, Engine::Vec3 turn, float slide);
};
