/*
 * Forwards each preference call to the store of whichever runtime is current at that moment,
 * keeping no reference between calls, while DefaultDataDir reads only the environment and needs no
 * runtime.
 */
#include "engine/prefs/Prefs.h"

#include <cstdlib>

#include "engine/prefs/PrefsSystem.h"

namespace Engine::Prefs {

namespace {
PrefsStore& Store() {
	return Runtime::Current().Get<PrefsSystem>().Store();
}

// getenv gives null for an unset variable, which a std::string must not be built from; unset and
// empty look the same to the caller.
std::string Env(const char* name) {
	const char* value = std::getenv(name);
	return value ? value : "";
}
} // namespace

bool HasKey(std::string_view key) {
	return Store().HasKey(key);
}
int32_t GetInt(std::string_view key, int32_t def) {
	return Store().GetInt(key, def);
}
float GetFloat(std::string_view key, float def) {
	return Store().GetFloat(key, def);
}
std::string GetString(std::string_view key, std::string def) {
	return Store().GetString(key, std::move(def));
}
void SetInt(std::string_view key, int32_t value) {
	Store().SetInt(key, value);
}
void SetFloat(std::string_view key, float value) {
	Store().SetFloat(key, value);
}
void SetString(std::string_view key, std::string value) {
	Store().SetString(key, std::move(value));
}
void DeleteKey(std::string_view key) {
	Store().DeleteKey(key);
}
void DeleteAll() {
	Store().DeleteAll();
}
void Save() {
	Store().Save();
}

// An XDG_DATA_HOME that is set but empty falls through to HOME: "" with HOME=/home/a gives
// /home/a/.local/share/wayside.
std::string DefaultDataDir() {
	if (std::string xdg = Env("XDG_DATA_HOME"); !xdg.empty()) return xdg + "/wayside";
	if (std::string home = Env("HOME"); !home.empty()) return home + "/.local/share/wayside";
	return "";
}

} // namespace Engine::Prefs
