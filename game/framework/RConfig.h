#pragma once
// The remote-configuration data asset. It carries nothing yet: the tuning a server could push lives
// in remote_config_defaults, and this record only holds its place in the data ("rconfig.json").
#include "engine/data/Asset.h"

class RConfig : public Engine::Asset {};
