#pragma once
// Typed reads of the remote configuration, each with the caller's default for a key that is not
// configured or whose text does not read as the asked type. Nothing is cached: every read asks the
// configuration anew, so a pushed change reaches the next read.

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "game/framework/Singleton/SingletonBehaviour.h"

class RemoteConfigWrapper : public TamrokGame::Singleton::SingletonBehaviour<RemoteConfigWrapper> {
public:
	static bool GetBoolValue(std::string_view key, bool defaultValue); // "true"/"false", any case
	static int GetIntValue(std::string_view key, int defaultValue);
	static float GetFloatValue(std::string_view key, float defaultValue);
	static std::string GetStringValue(std::string_view key, std::string_view defaultValue); // as it comes
};

// A stand-in reader for when the configuration service cannot start: fixed answers whatever the
// key. Nothing reads through it.
class BackupRemoteWrapper : public TamrokGame::Singleton::SingletonBehaviour<BackupRemoteWrapper> {
public:
	static constexpr std::string_view FetchLine = "[Backup Remote Wrapper] FetchAsync";

	static Engine::Event<>& OnInitialized();
	static Engine::Event<>& OnReadyToUse();
	static Engine::Event<>& OnFailedToInitialize();

	void Fetch(bool success);
	static bool GetBoolValue(std::string_view) { return true; }
	static int GetIntValue(std::string_view) { return 0; }
	static float GetFloatValue(std::string_view) { return 0.0f; }
	static std::string GetStringValue(std::string_view) { return {}; }
};

// One key and its text, as a configuration list holds them.
struct RemoteConfigCouple {
	std::string Key;
	std::string Value;
};
