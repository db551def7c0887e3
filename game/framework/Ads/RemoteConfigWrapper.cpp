/*
 * Forwards typed reads to the engine's RemoteConfig and gives access to the backup wrapper's three
 * events. Those events live in a runtime system behind Backup(), so the static accessors need no
 * wrapper instance.
 */
#include "game/framework/Ads/RemoteConfigWrapper.h"

#include "engine/services/RemoteConfig.h"
#include "engine/util/Log.h"

using Engine::RemoteConfig;

bool RemoteConfigWrapper::GetBoolValue(std::string_view key, bool defaultValue) {
	return RemoteConfig::GetBool(key, defaultValue);
}
int RemoteConfigWrapper::GetIntValue(std::string_view key, int defaultValue) {
	return RemoteConfig::GetInt(key, defaultValue);
}
float RemoteConfigWrapper::GetFloatValue(std::string_view key, float defaultValue) {
	return RemoteConfig::GetFloat(key, defaultValue);
}
std::string RemoteConfigWrapper::GetStringValue(std::string_view key, std::string_view defaultValue) {
	return RemoteConfig::GetString(key, defaultValue);
}

namespace {
struct BackupNotifications : Engine::RuntimeSystem {
	Engine::Event<> initialized, ready, failed;
};
// Asks the current runtime at each call, so a reference taken from one runtime must not be kept
// for use in another.
BackupNotifications& Backup() {
	return Engine::Runtime::Current().Get<BackupNotifications>();
}
} // namespace

Engine::Event<>& BackupRemoteWrapper::OnInitialized() {
	return Backup().initialized;
}
Engine::Event<>& BackupRemoteWrapper::OnReadyToUse() {
	return Backup().ready;
}
Engine::Event<>& BackupRemoteWrapper::OnFailedToInitialize() {
	return Backup().failed;
}

// Only logs: the argument is ignored and none of the three events is raised.
void BackupRemoteWrapper::Fetch(bool /*success*/) {
	Engine::Log::Info(std::string(FetchLine));
}
