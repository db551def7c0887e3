#pragma once
// A guide arrow on the HUD for something the player should walk to. While its target is on the
// screen it hides (scale zero, still active); while off it, it sits at the nearest screen edge,
// clear of the banner strip, turned toward the target. Targets queue first in first out behind the
// current one, so several guests or cars can share one pointer. UIPointerManager switches pointers
// on and off by name.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
class Camera;
}

class UIPointer : public Engine::Component {
public:
	// Inspector, in the scene's order.
	std::string pointerName;                        // how the manager addresses it; may be shared
	Engine::Handle<Engine::Transform> target;       // the current target; may be set in the scene
	Engine::Handle<Engine::Ui::Image> image;        // the arrow
	Engine::Handle<Engine::Transform> counterImage; // a child picture kept upright
	std::string arrowSprite;                        // shown while pointing
	std::string crossSprite;                        // kept for scene data; not used
	float spacing = 25.0f;                          // pixels kept clear of the screen edges

	// Runtime state (read at creation and again at the first frame).
	Engine::Handle<Engine::Ui::RectTransform> uiRect;
	Engine::Handle<Engine::Camera> mainCam;
	int w = 0, h = 0;      // screen pixels; not re-read after start
	Engine::Vec3 m;        // screen centre in whole halves; not used
	float adHeight = 0.0f; // banner allowance in pixels

	// With a current target, `t` waits at the back of the queue; otherwise it becomes current.
	void PushTarget(Engine::Transform& t);
	// `t` current: the first waiting target takes over (or none); `t` waiting: its first
	// occurrence leaves the queue. True while a current target remains.
	bool PopTarget(Engine::Transform* t);
	// Empties the queue but keeps the current target (a by-name pointer keeps its scene target).
	void ClearTargets();
	bool HasTarget();
	const std::vector<Engine::Handle<Engine::Transform>>& Targets() const { return targets; }

	static float AdHeight(); // from the screen's density and height

protected:
	void Awake() override;
	void Start() override;
	void Update(float deltaTime) override;

private:
	// A current target that was destroyed gives way to the next live waiting one, so a guest
	// removed without popping its basket does not strand the queue behind it.
	void SkipDeadTarget();
	void ReadScreen();

	std::vector<Engine::Handle<Engine::Transform>> targets; // waiting, oldest first
};
