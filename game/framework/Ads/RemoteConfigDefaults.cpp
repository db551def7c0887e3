/*
 * Keeps the record as text between Read and OnAssetLoad, which passes it to the service.
 */
#include "game/framework/Ads/RemoteConfigDefaults.h"

#include "engine/data/AssetReader.h"
#include "engine/services/RemoteConfig.h"

void RemoteConfigDefaults::Read(Engine::AssetReader& reader) {
	Engine::Json::Record values = reader.Record();
	// Removed so that it does not become a switch.
	values.erase("name");
	for (const auto& [key, value] : values.items())
		reader.Ignore(key);
	text = values.dump();
}

void RemoteConfigDefaults::OnAssetLoad() {
	Engine::RemoteConfig::SetDefaultsText(text);
}
