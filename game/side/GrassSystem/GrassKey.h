#pragma once
// The saved key of a cut grass patch: its name followed by its world position as
// "(x, y, z)", two decimals each with a "." whatever the device's number format, so a patch
// stays cut on every phone.

#include <string>
#include <string_view>

#include "engine/core/Math.h"

std::string GrassKey(std::string_view name, Engine::Vec3 position);
