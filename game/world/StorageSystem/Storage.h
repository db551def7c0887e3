#pragma once
// Counts items by kind, optionally only kinds on its filter. Every trigger, tray, facility and guest
// that gives or takes carried items goes through Put and Get. Refusals are return values; only the
// Backpack's two refusals write a line.

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/world/ResourceSystem/ResourceSO.h"

class Storage : public Engine::Component {
public:
	// Kept in the order kinds first arrived, so save records and restored piles are deterministic.
	using Counts = std::vector<std::pair<const ResourceSO*, int>>;

	std::vector<const ResourceSO*> filter; // inspector: kinds accepted; empty accepts every kind
	Engine::Event<Storage&> OnUpdate;      // after every successful change

	// Adds `amount` of the kind; false (nothing changes) when the filter refuses it.
	virtual bool Put(const ResourceSO* resource, int amount);
	// Takes exactly `amount`; 0 (nothing changes) when fewer are held. A count reaching 0 leaves
	// the map, so the next save record does not name it.
	virtual int Get(const ResourceSO* resource, int amount);
	virtual bool IsEmpty() const;
	virtual void Clear();

	bool Accepts(const ResourceSO* resource) const;
	int CountOf(const ResourceSO* resource) const; // 0 when absent
	int Total() const;
	const Counts& Resources() const { return resources; }

private:
	Counts resources;
};
