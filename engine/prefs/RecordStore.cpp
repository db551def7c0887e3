/*
 * Applies each write or deletion to the in-memory map, moves the counters, then passes it to the
 * backend hook; an empty batch or a missing key changes nothing and never reaches the backend.
 */
#include "engine/prefs/RecordStore.h"

namespace Engine {

std::optional<std::string> RecordStore::Get(std::string_view key) const {
	auto it = records.find(key);
	if (it == records.end()) return std::nullopt;
	return it->second;
}

const std::string* RecordStore::Find(std::string_view key) const {
	auto it = records.find(key);
	return it == records.end() ? nullptr : &it->second;
}

void RecordStore::WriteAll(const Batch& batch) {
	if (batch.empty()) return;
	for (const auto& [key, text] : batch)
		records.insert_or_assign(key, text);
	++transactionCount;
	++changes;
	Persist(batch);
}

void RecordStore::Delete(std::string_view key) {
	auto it = records.find(key);
	if (it == records.end()) return;
	// Copied because the erase destroys the key that PersistDelete still needs.
	std::string owned = it->first;
	records.erase(it);
	++deletions;
	++changes;
	PersistDelete(owned);
}

void RecordStore::DeleteAll() {
	records.clear();
	++deletions;
	++changes;
	PersistClear();
}

} // namespace Engine
