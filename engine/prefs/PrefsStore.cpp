/*
 * Serves typed reads from the in-memory map and passes changes on to a backend through the Persist
 * hooks. The typed getters share Find, which turns a missing, damaged or differently typed entry
 * into null and so into the caller's default. The typed setters share Put, which changes the map
 * before it calls the backend, so a read sees the new value whatever the backend does with it.
 */
#include "engine/prefs/PrefsStore.h"

#include "engine/util/Log.h"

namespace Engine {

namespace {
const char* KindName(PrefKind kind) {
	switch (kind) {
	case PrefKind::Int:
		return "an int";
	case PrefKind::Float:
		return "a float";
	case PrefKind::String:
		return "a text";
	}
	return "an unknown kind";
}
} // namespace

const PrefValue* PrefsStore::Find(std::string_view key, PrefKind kind) const {
	auto it = values.find(key);
	// Damage is tested before the kind because a damaged entry keeps the default kind Int:
	// GetInt(key, 5) would otherwise return its 0 instead of 5.
	if (it == values.end() || it->second.unreadable) return nullptr;
	if (it->second.kind == kind) return &it->second;
	if (mismatchReported.insert(std::string(key)).second)
		Log::Warning("Prefs: '" + std::string(key) + "' holds " + KindName(it->second.kind) + ", read as " +
		             KindName(kind) + "; the default is used");
	return nullptr;
}

void PrefsStore::PreloadUnreadable(std::string key, const std::string& why) {
	Log::Warning("Prefs: the stored '" + key + "' is unreadable (" + why + "); it reads as the default");
	PrefValue damaged;
	damaged.unreadable = true;
	values.insert_or_assign(std::move(key), std::move(damaged));
}

bool PrefsStore::HasKey(std::string_view key) const {
	return values.find(key) != values.end();
}

int32_t PrefsStore::GetInt(std::string_view key, int32_t def) const {
	const PrefValue* v = Find(key, PrefKind::Int);
	return v ? v->i : def;
}

float PrefsStore::GetFloat(std::string_view key, float def) const {
	const PrefValue* v = Find(key, PrefKind::Float);
	return v ? v->f : def;
}

std::string PrefsStore::GetString(std::string_view key, std::string def) const {
	const PrefValue* v = Find(key, PrefKind::String);
	return v ? v->s : def;
}

// Replacing the whole value also clears a damaged mark. Forgetting the reported mismatch lets a
// later read of the wrong kind warn again, since the kind may have changed.
void PrefsStore::Put(std::string_view key, PrefValue value) {
	auto it = values.find(key);
	if (it == values.end()) it = values.emplace(std::string(key), PrefValue{}).first;
	it->second = std::move(value);
	mismatchReported.erase(it->first);
	++writeCount;
	Persist(it->first, &it->second);
}

void PrefsStore::SetInt(std::string_view key, int32_t value) {
	Put(key, {PrefKind::Int, value, 0.0f, {}});
}

void PrefsStore::SetFloat(std::string_view key, float value) {
	Put(key, {PrefKind::Float, 0, value, {}});
}

void PrefsStore::SetString(std::string_view key, std::string value) {
	Put(key, {PrefKind::String, 0, 0.0f, std::move(value)});
}

void PrefsStore::DeleteKey(std::string_view key) {
	auto it = values.find(key);
	// Counted even when the key is missing, though the backend is then not called.
	++writeCount;
	if (it == values.end()) return;
	// Erasing destroys the map's own key, so a copy is kept for Persist.
	std::string owned = it->first;
	values.erase(it);
	Persist(owned, nullptr);
}

void PrefsStore::DeleteAll() {
	values.clear();
	++writeCount;
	PersistClear();
}

void PrefsStore::Save() {
	++saveCount;
	Checkpoint();
}

} // namespace Engine
