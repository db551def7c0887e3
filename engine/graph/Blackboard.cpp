/*
 * Keeps each variable as one hash map entry: the value and, for a handle, a type-erased copy of
 * it. Writes end in Store and reads begin in Find, which remembers its last hit. GetValue falls
 * back on Convert when neither the exact type nor a handle cast serves, and on ReportMismatch when
 * that fails too.
 */
#include "engine/graph/Blackboard.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/graph/TypeConverters.h"
#include "engine/util/Log.h"

namespace Engine::Graph {

void Blackboard::SetAny(std::string_view name, std::any value) {
	Store(name, std::move(value), {}, false);
}

// Assigns into the existing node when the name is known, so a pointer held in `last` stays good
// and shows the new value.
void Blackboard::Store(std::string_view name, std::any value, AnyHandle handle, bool isHandle) {
	auto it = variables.find(name);
	if (it == variables.end()) it = variables.emplace(std::string(name), Entry{}).first;
	it->second = Entry{std::move(value), handle, isHandle};
}

const std::any* Blackboard::GetAny(std::string_view name) const {
	const Entry* e = Find(name);
	return e ? &e->value : nullptr;
}

void Blackboard::Remove(std::string_view name) {
	auto it = variables.find(name);
	if (it == variables.end()) return;
	// Must come before the erase, or Find would compare names through a pointer to a freed node.
	if (last.variable == &*it) last.variable = nullptr;
	variables.erase(it);
}

std::vector<std::string> Blackboard::Names() const {
	std::vector<std::string> out;
	out.reserve(variables.size());
	for (const auto& [name, entry] : variables)
		out.push_back(name);
	std::sort(out.begin(), out.end());
	return out;
}

const Blackboard::Entry* Blackboard::Find(std::string_view name) const {
	if (last.variable && last.variable->first == name) return &last.variable->second;
	auto it = variables.find(name);
	if (it == variables.end()) return nullptr;
	// Only hits are remembered, so a name stored after a miss is found at the next read.
	last.variable = &*it;
	return &it->second;
}

bool Blackboard::Convert(const Entry& entry, std::type_index to, std::any& out) {
	if (auto v = TypeConverters::Convert(entry.value, to)) {
		out = std::move(*v);
		return true;
	}
	// A handle to a game type (Handle<Room>) has no converter of its own: try the type-erased one.
	if (entry.isHandle)
		if (auto v = TypeConverters::Convert(std::any(entry.handle), to)) {
			out = std::move(*v);
			return true;
		}
	return false;
}

void Blackboard::ReportMismatch(std::string_view name, const Entry& entry, const std::type_info& wanted) {
	Log::Error("Blackboard variable '" + std::string(name) + "' holds " + DottedTypeName(entry.value.type()) +
	           ", which cannot be read as " + DottedTypeName(wanted));
}

} // namespace Engine::Graph
