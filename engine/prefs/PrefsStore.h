#pragma once
// The preference store behind the game's persistent state: int32, float32 and text values by key.
// This class keeps the rules (a read of a key stored with another kind returns the caller's
// default; a set replaces both value and kind) and an in-memory copy that every read is served
// from; a backend only persists each change as it happens.
//
// Damaged rows. A row the backend could not read (an unknown kind, a value that is not of its kind
// or out of its range) is kept as present but unreadable, with a warning at load: HasKey is true and
// every read gives the default. A read of a key stored with another kind warns once per key. So a
// hand-edited or damaged store never feeds the game a made-up value, and a caller that must tell
// "never written" from "written but unreadable" can (HasKey).

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace Engine {

// Stored as the `kind` column, so the numbers are fixed.
enum class PrefKind { Int = 1, Float = 2, String = 3 };

struct PrefValue {
	PrefKind kind = PrefKind::Int;
	int32_t i = 0;
	float f = 0.0f;
	std::string s;
	bool unreadable = false; // a damaged row: present, read as the default by every kind
};

class PrefsStore {
public:
	virtual ~PrefsStore() = default;

	// Reads. A missing key, or one stored with another kind, gives `def`.
	bool HasKey(std::string_view key) const;
	int32_t GetInt(std::string_view key, int32_t def = 0) const;
	float GetFloat(std::string_view key, float def = 0.0f) const;
	std::string GetString(std::string_view key, std::string def = "") const;

	// Writes; each one is persisted before it returns (no Save needed to survive a crash).
	void SetInt(std::string_view key, int32_t value);
	void SetFloat(std::string_view key, float value);
	void SetString(std::string_view key, std::string value);
	void DeleteKey(std::string_view key);
	void DeleteAll();
	// Only a checkpoint of the backend; every write is already durable.
	void Save();

	// For tests: sets and deletes so far, and Save calls.
	int WriteCount() const { return writeCount; }
	int SaveCount() const { return saveCount; }

protected:
	// Fills the copy from a backend at open, without counting writes.
	void Preload(std::string key, PrefValue value) {
		values.insert_or_assign(std::move(key), std::move(value));
	}
	// A row that could not be read, and why (logged once here).
	void PreloadUnreadable(std::string key, const std::string& why);

	// Backend hooks: a set (value) or a delete (null) of one key, a delete of all, a checkpoint.
	virtual void Persist(const std::string& key, const PrefValue* value) = 0;
	virtual void PersistClear() = 0;
	virtual void Checkpoint() = 0;

private:
	const PrefValue* Find(std::string_view key, PrefKind kind) const;
	void Put(std::string_view key, PrefValue value);

	std::map<std::string, PrefValue, std::less<>> values;
	mutable std::set<std::string, std::less<>> mismatchReported; // keys read as another kind
	int writeCount = 0;
	int saveCount = 0;
};

} // namespace Engine
