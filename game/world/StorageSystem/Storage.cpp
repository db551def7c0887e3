/*
 * Holds the counts in a vector scanned linearly, one entry per kind. Put and Get change that entry
 * and then raise OnUpdate, so a listener already sees the new numbers, while a refusal returns
 * early without raising it. Clear raises it even when nothing was held.
 */
#include "game/world/StorageSystem/Storage.h"

#include <algorithm>

bool Storage::Accepts(const ResourceSO* resource) const {
	return filter.empty() || std::find(filter.begin(), filter.end(), resource) != filter.end();
}

bool Storage::Put(const ResourceSO* resource, int amount) {
	if (!resource || !Accepts(resource)) return false;
	auto it =
	    std::find_if(resources.begin(), resources.end(), [&](const auto& e) { return e.first == resource; });
	if (it == resources.end())
		resources.emplace_back(resource, amount);
	else
		it->second += amount;
	OnUpdate.Invoke(*this);
	return true;
}

int Storage::Get(const ResourceSO* resource, int amount) {
	auto it =
	    std::find_if(resources.begin(), resources.end(), [&](const auto& e) { return e.first == resource; });
	// No partial take: holding 3, a request for 5 returns 0 and leaves 3, while a request for 3
	// erases the entry.
	if (it == resources.end() || it->second < amount) return 0;
	it->second -= amount;
	if (it->second == 0) resources.erase(it);
	OnUpdate.Invoke(*this);
	return amount;
}

bool Storage::IsEmpty() const {
	return Total() == 0;
}

void Storage::Clear() {
	resources.clear();
	OnUpdate.Invoke(*this);
}

int Storage::CountOf(const ResourceSO* resource) const {
	for (const auto& [kind, count] : resources)
		if (kind == resource) return count;
	return 0;
}

int Storage::Total() const {
	int total = 0;
	for (const auto& entry : resources)
		total += entry.second;
	return total;
}
