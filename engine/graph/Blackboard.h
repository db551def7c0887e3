#pragma once
// A graph owner's named variables: bool, int, float, string, Vec3, object, transform, component
// and animator handles, lists of objects, or any other copyable value the game stores. Writing a
// name replaces its value and type; reading it as another type goes through the converter registry
// (a handle variable also reads as any handle type its object really is), and a read that no
// converter can serve logs an error and yields nothing. Names() lists them in name order.

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"

namespace Engine::Graph {

namespace Detail {
template <class T> struct HandleTraits { static constexpr bool IsHandle = false; };
template <class U> struct HandleTraits<Handle<U>> {
	static constexpr bool IsHandle = true;
	using Element = U;
};
} // namespace Detail

class Blackboard {
public:
	template <class T> void SetValue(std::string_view name, T value) {
		if constexpr (std::is_convertible_v<T, std::string_view> && !std::is_same_v<T, std::string>)
			SetAny(name, std::any(std::string(value)));
		else if constexpr (Detail::HandleTraits<T>::IsHandle)
			Store(name, std::any(value), AnyHandle(value), true);
		else
			SetAny(name, std::any(std::move(value)));
	}
	// Stores a value of any type as it is (an event's payload, a converted value).
	void SetAny(std::string_view name, std::any value);

	// The value as T: the stored value, a handle cast, or a registered conversion. nullopt when the
	// variable is missing (quietly) or cannot be read as T (with an error line).
	template <class T> std::optional<T> GetValue(std::string_view name) const {
		const Entry* e = Find(name);
		if (!e) return std::nullopt;
		if (const T* exact = std::any_cast<T>(&e->value)) return *exact;
		if constexpr (Detail::HandleTraits<T>::IsHandle) {
			if (e->isHandle) {
				T cast = HandleCast<typename Detail::HandleTraits<T>::Element>(e->handle);
				if (cast.IsAlive() || !e->handle.IsAlive()) return cast;
			}
		}
		std::any converted;
		if (Convert(*e, typeid(T), converted)) return std::any_cast<T>(converted);
		ReportMismatch(name, *e, typeid(T));
		return std::nullopt;
	}
	const std::any* GetAny(std::string_view name) const; // null when missing

	bool Has(std::string_view name) const { return Find(name) != nullptr; }
	void Remove(std::string_view name);
	std::vector<std::string> Names() const; // in name order

private:
	struct Entry {
		std::any value;
		AnyHandle handle; // the same handle, type-erased, when the value is one
		bool isHandle = false;
	};
	void Store(std::string_view name, std::any value, AnyHandle handle, bool isHandle);
	const Entry* Find(std::string_view name) const;
	static bool Convert(const Entry& entry, std::type_index to, std::any& out);
	static void ReportMismatch(std::string_view name, const Entry& entry, const std::type_info& wanted);

	// Hashed rather than ordered: graphs read their variables by name at every tick, and a lookup
	// is then one hash and one comparison instead of a string comparison per tree level.
	struct NameHash {
		using is_transparent = void;
		size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
	};
	using Variables = std::unordered_map<std::string, Entry, NameHash, std::equal_to<>>;
	Variables variables;
	// The variable found last: graphs polling every frame read one name several times in a row,
	// and a name compare is cheaper than a hash. Its node stays put until erased (Remove forgets
	// it); a copied or moved board starts without one, its nodes being another map's.
	struct LastFound {
		const Variables::value_type* variable = nullptr;
		LastFound() = default;
		LastFound(const LastFound&) {}
		LastFound& operator=(const LastFound&) {
			variable = nullptr;
			return *this;
		}
	};
	mutable LastFound last;
};

} // namespace Engine::Graph
