#include "engine/prefs/PrefsStore.h"

namespace Engine {

const PrefValue* PrefsStore::Find(std::string_view key, PrefKind kind) const {
	auto it = values.find(key);
	return it != values.end() && it->second.kind == kind ? &it->second : nullptr;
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

void PrefsStore::Put(std::string_view key, PrefValue value) {
	auto it = values.find(key);
	if (it == values.end()) it = values.emplace(std::string(key), PrefValue{}).first;
	it->second = std::move(value);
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
	++writeCount;
	if (it == values.end()) return;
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
