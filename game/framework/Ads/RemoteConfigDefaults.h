#pragma once
// The shipped remote switches ("remote_config_defaults.json", one object of key and value): what
// the remote configuration answers until the server says otherwise. Loading the file hands it to
// the configuration service.

#include <string>

#include "engine/data/Asset.h"

class RemoteConfigDefaults : public Engine::Asset {
public:
	void Read(Engine::AssetReader& reader) override;
	void OnAssetLoad() override;

private:
	std::string text; // the object as JSON text
};
