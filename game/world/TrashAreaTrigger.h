#pragma once
// A trashing zone: while the player stands in it, every 0.1 s the topmost carried item of a kind not
// kept hops into the bin, shrinks and is destroyed, with a puff, a tap and the trash sound.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/world/ResourceSystem/ResourceSO.h"
#include "game/world/TrashArea.h"

class Resource;

class TrashAreaTrigger : public Engine::Component {
public:
	static constexpr float TickSeconds = 0.1f;
	static constexpr float JumpPower = 1.0f;
	static constexpr float JumpSeconds = 0.25f;
	static constexpr float ShrinkSeconds = 0.25f;

	Engine::Handle<TrashArea> trashArea;               // inspector
	std::vector<const ResourceSO*> unTrashedResources; // kinds never thrown away

protected:
	void OnTriggerStay(Engine::Collider& other, float stepTime) override;

private:
	void Throw(Resource& item, TrashArea& area);

	float timer = 0.0f;
};
