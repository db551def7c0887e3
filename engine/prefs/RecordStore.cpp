#include "engine/prefs/RecordStore.h"

namespace Engine {

std::optional<std::string> RecordStore::Get(std::string_view key) const {
	auto it = records.find(key);
	if (it == records.end()) return std::nullopt;
	return it->second;
}

bool RecordStore::Holds(std::string_view key, std::string_view text) const {
	auto it = records.find(key);
	return it != records.end() && it->second == text;
}

void RecordStore::WriteAll(const Batch& batch) {
	if (batch.empty()) return;
	for (const auto& [key, text] : batch)
		records.insert_or_assign(key, text);
	++transactionCount;
	Persist(batch);
}

void RecordStore::Delete(std::string_view key) {
	auto it = records.find(key);
	if (it == records.end()) return;
	std::string owned = it->first;
	records.erase(it);
	PersistDelete(owned);
}

void RecordStore::DeleteAll() {
	records.clear();
	PersistClear();
}

} // namespace Engine
