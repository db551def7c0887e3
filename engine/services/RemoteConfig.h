#pragma once
// Values the game can tune without an update, as text by key. Three layers, the later winning:
// the defaults (a JSON file given by path, or registered text), <dataDir>/remote-config.json when
// present (the "server" side of a headless run), and values set by tests. Both files are read when
// given or first used and again on Refresh; every Get reads the live table, so a change shows at
// the next call. An unknown key, or text that does not read as the asked type, gives the caller's
// default. A file that is not a JSON object is logged and leaves its layer as it was.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class RemoteConfig {
public:
	static constexpr std::string_view OverrideFileName = "remote-config.json";

	// The defaults: read now and again on each Refresh.
	static void SetDefaultsFile(std::string path);
	static void SetDefaultsText(std::string_view json);
	// Re-reads the defaults file (when one was given) and the data directory's override file.
	static void Refresh();

	static std::optional<std::string> Find(std::string_view key);
	static std::string GetString(std::string_view key, std::string_view def = "");
	static bool GetBool(std::string_view key, bool def = false); // "true"/"false"/"1"/"0", any case
	static int GetInt(std::string_view key, int def = 0);
	static float GetFloat(std::string_view key, float def = 0.0f);

	// A test's value, above both files until cleared.
	static void Set(std::string key, std::string text);
	static void ClearSet();

private:
	struct State;
};

} // namespace Engine
