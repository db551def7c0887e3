#pragma once
// A box of random clothing that a bought box area drops: at wake it fills with `count` items of
// kinds the clothes rails accept, hands them out one by one, and once empty shrinks away, raising
// OnEmpty so its area can show itself again. Without any rail kinds it destroys itself at once.

#include <vector>

#include "engine/core/Event.h"
#include "game/world/StorageSystem/Storage.h"

class Box : public Storage {
public:
	static constexpr float BanishDelay = 0.5f;
	static constexpr float ShrinkSeconds = 0.5f;

	int count = 3; // items still to hand out; at wake, the items actually put in
	std::vector<const ResourceSO*> possibleResources;
	Engine::Event<> OnEmpty;

	// One held kind drawn uniformly (whatever its count), taken out; null when empty.
	const ResourceSO* Pop();
	// Shrinks the box away once everything is handed out; ignored before.
	void Banish();

protected:
	void Awake() override;
};
