#pragma once
// Text records by key for the save system (one per saveable component), beside the preferences in
// the same database. Writes go in batches, one transaction each, so a scene's records land
// together or not at all. Reads come from an in-memory copy loaded at open.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class RecordStore {
public:
	using Batch = std::map<std::string, std::string>;

	virtual ~RecordStore() = default;

	std::optional<std::string> Get(std::string_view key) const;
	bool Has(std::string_view key) const { return records.find(key) != records.end(); }
	size_t Count() const { return records.size(); }
	// The text kept for `key`, or null. The pointer stays valid, following later writes of the key,
	// until a record is deleted: Deletions() tells a caller keeping it when to look again.
	const std::string* Find(std::string_view key) const;
	uint64_t Deletions() const { return deletions; }
	// Moves on with every write and deletion: while it stands still, every record's text does too.
	uint64_t Changes() const { return changes; }

	// Writes every record of `batch` in one transaction; keys not in it keep their old text.
	void WriteAll(const Batch& batch);
	void Delete(std::string_view key);
	void DeleteAll();

	int TransactionCount() const { return transactionCount; } // for tests: WriteAll calls that wrote

protected:
	void Preload(std::string key, std::string text) {
		records.insert_or_assign(std::move(key), std::move(text));
		++changes;
	}

	virtual void Persist(const Batch& batch) = 0;
	virtual void PersistDelete(const std::string& key) = 0;
	virtual void PersistClear() = 0;

private:
	std::map<std::string, std::string, std::less<>> records;
	int transactionCount = 0;
	uint64_t deletions = 0;
	uint64_t changes = 1; // from 1, so 0 can stand for "never seen"
};

} // namespace Engine
