/*
 * Gives the current runtime's UiSystem a callback that turns a ray into the EventTrigger on the
 * hit collider's object or a parent, or null without a hit.
 */
#include "content/WorldTaps.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/UiSystem.h"

namespace Content {

void InstallWorldTaps() {
	Engine::Runtime::Current().Get<Engine::Ui::UiSystem>().worldRaycast =
	    [](Engine::Ray ray) -> Engine::Ui::EventTrigger* {
		auto hit = Engine::Physics::Raycast(ray);
		if (!hit || !hit->collider) return nullptr;
		return hit->collider->GetObject().GetComponentInParent<Engine::Ui::EventTrigger>();
	};
}

} // namespace Content
