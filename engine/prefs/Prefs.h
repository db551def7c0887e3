#pragma once
// The preference store of the current runtime, as the game calls it: Prefs::GetInt("Money") and
// so on, forwarding to Runtime::Current().Get<PrefsSystem>().Store(). The rules are PrefsStore's.

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine::Prefs {

bool HasKey(std::string_view key);
int32_t GetInt(std::string_view key, int32_t def = 0);
float GetFloat(std::string_view key, float def = 0.0f);
std::string GetString(std::string_view key, std::string def = "");
void SetInt(std::string_view key, int32_t value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);
void DeleteKey(std::string_view key);
void DeleteAll();
void Save();

// Where the game keeps its database when not told: $XDG_DATA_HOME/wayside, else
// ~/.local/share/wayside; "" when neither variable is set.
std::string DefaultDataDir();

} // namespace Engine::Prefs
