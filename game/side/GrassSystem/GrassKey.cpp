#include "game/side/GrassSystem/GrassKey.h"

#include <fmt/format.h>

std::string GrassKey(std::string_view name, Engine::Vec3 position) {
	// fmt's plain {:.2f} ignores the locale, which is the point here.
	return fmt::format("{}({:.2f}, {:.2f}, {:.2f})", name, position.x, position.y, position.z);
}
