/*
 * Enters new objects in the current runtime's registry, when there is one, and turns compiler type
 * names into dotted class names, which TypeName caches per dynamic type.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <typeindex>

#include "engine/core/Runtime.h"

namespace Engine {

Object::Object() {
	if (Runtime* rt = Runtime::TryCurrent()) rt->RegisterObject(*this);
}

Object::~Object() = default;

std::string DottedTypeName(const std::type_info& type) {
	int status = 0;
	// The demangler allocates its result with malloc, so the buffer must go back through
	// std::free, not delete.
	std::unique_ptr<char, void (*)(void*)> demangled(
	    abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
	std::string_view raw = status == 0 && demangled ? demangled.get() : type.name();
	std::string dotted;
	for (size_t i = 0; i < raw.size(); ++i) {
		if (raw[i] == ':' && i + 1 < raw.size() && raw[i + 1] == ':') {
			dotted += '.';
			++i;
		} else {
			dotted += raw[i];
		}
	}
	return dotted;
}

std::string_view Object::TypeName() const {
	// Map nodes stay put as others are added, so views returned earlier remain valid.
	static std::map<std::type_index, std::string> names;
	auto [it, inserted] = names.try_emplace(std::type_index(typeid(*this)));
	if (inserted) it->second = DottedTypeName(typeid(*this));
	return it->second;
}

} // namespace Engine
