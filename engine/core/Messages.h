#pragma once
// Calls by method name: SendMessage, Invoke and animation events find a component's method through a
// per-class table, written in the class body with ENGINE_MESSAGES. No reflection: a class answers
// only the names it lists, and a base class's names are tried after the derived class's.
//
//   class Customer : public Engine::Component {
//   public:
//       void MoveTo(Engine::Vec3 point);
//       void SendEvent(std::string name);
//       ENGINE_MESSAGES(Engine::Component,
//           ENGINE_MSG("MoveTo", &Customer::MoveTo), ENGINE_MSG("SendEvent", &Customer::SendEvent))
//   };

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Engine {

class SceneObject;

using MessageArg = std::variant<std::monostate, int, float, std::string, Vec3, Handle<SceneObject>>;

enum class SendOptions { DontRequireReceiver, RequireReceiver };

template <class Self> class MessageTable {
public:
	struct Entry {
		std::string_view name;
		// Calls the method when the argument kind fits; false when it does not.
		std::function<bool(Self&, const MessageArg&)> call;
	};

	MessageTable(std::initializer_list<Entry> entries) : entries(entries) {}

	// True when some entry of that name accepted the argument.
	bool Call(Self& self, std::string_view name, const MessageArg& arg) const {
		bool called = false;
		for (const auto& e : entries)
			if (e.name == name && e.call(self, arg)) called = true;
		return called;
	}
	bool Has(std::string_view name) const {
		for (const auto& e : entries)
			if (e.name == name) return true;
		return false;
	}

private:
	std::vector<Entry> entries;
};

namespace Detail {
template <class Arg> using Bare = std::remove_cvref_t<Arg>;

template <class Self, class Class>
typename MessageTable<Self>::Entry MakeMessage(std::string_view name, void (Class::*method)()) {
	// A method without parameters also answers a call that carries an argument.
	return {name, [method](Self& self, const MessageArg&) {
		        (static_cast<Class&>(self).*method)();
		        return true;
	        }};
}

template <class Self, class Class, class Arg>
typename MessageTable<Self>::Entry MakeMessage(std::string_view name, void (Class::*method)(Arg)) {
	return {name, [method](Self& self, const MessageArg& arg) {
		        if (auto* value = std::get_if<Bare<Arg>>(&arg)) {
			        (static_cast<Class&>(self).*method)(*value);
			        return true;
		        }
		        return false;
	        }};
}
} // namespace Detail

} // namespace Engine

#define ENGINE_MSG(name, method) ::Engine::Detail::MakeMessage<Self>(name, method)

// Declares the class's message table. `Base` is the direct base class whose names come next.
#define ENGINE_MESSAGES(Base, ...)                                                                           \
	bool DispatchMessage(std::string_view messageName, const ::Engine::MessageArg& messageArg) override {    \
		using Self = std::remove_reference_t<decltype(*this)>;                                               \
		static const ::Engine::MessageTable<Self> table{__VA_ARGS__};                                        \
		return table.Call(*this, messageName, messageArg) || Base::DispatchMessage(messageName, messageArg); \
	}
