#pragma once
// A table case (a struct with a `name`) prints as its name wherever GoogleTest shows a parameter:
// "GetParam() = FreeRoom" in failure messages instead of a byte dump that holds heap addresses and
// so changes with every build. A test file brings it to its cases with
// `using Engine::CaseNames::PrintTo;` in the namespace that declares them, where GoogleTest's
// printer looks; it is preferred to the printer's own catch-all because it is constrained.

#include <ostream>
#include <string_view>

#include "engine/core/Math.h"

namespace Engine::CaseNames {

template <class Case>
requires requires(const Case& c) {
	std::string_view{c.name};
}
void PrintTo(const Case& c, std::ostream* os) {
	*os << c.name;
}

} // namespace Engine::CaseNames

namespace Engine {
// Vectors among the parameters (screen sizes) print as their numbers.
inline void PrintTo(Vec2 v, std::ostream* os) {
	*os << ToString(v);
}
} // namespace Engine
