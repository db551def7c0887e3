#pragma once
// The game-wide, string-keyed publish and subscribe bus. Components announce changes by name
// ("OnMoneyChanged", "OnUpgrade") without knowing who listens, and subscribe by name while enabled.
// All operations are static; behind them stands one bus component, found in the scene or created
// (as a kept object named "EventManager") on first use.
//
// There is one table of names per payload kind, each independent: "OnLevelUp" without payload and
// "OnLevelUp" with an integer are two events. A raise walks a snapshot of its listeners, so a
// listener that subscribes, unsubscribes or destroys its own object mid-raise disturbs nothing;
// listeners whose object is gone are skipped. A listener is (target, method): removing one removes
// every copy. StopListening never creates a bus, so components torn down after it are harmless.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "game/framework/StoreSystem/StoreItemType.h"

namespace Engine {
class Transform;
class SceneObject;
} // namespace Engine

namespace TamrokGame::UpgradeSystem {
class Upgrade;
}

namespace TamrokGame::EventSystem {

// A handle of the platform's social leaderboard; nothing in the game uses one.
struct Leaderboard {
	std::string id;
};

namespace Detail {
// The payload signature a listener's parameter belongs to: texts by const reference, numbers,
// enums and colours by value, scene things and assets by reference.
template <class P> struct Canon {
	using Bare = std::remove_cvref_t<P>;
	using type = std::conditional_t<std::is_same_v<Bare, std::string>, const std::string&,
	                                std::conditional_t<std::is_arithmetic_v<Bare> || std::is_enum_v<Bare> ||
	                                                       std::is_same_v<Bare, Engine::Color>,
	                                                   Bare, Bare&>>;
};
template <class P> using CanonT = typename Canon<P>::type;
} // namespace Detail

class EventManager : public Engine::Component {
public:
	template <class... A> using Table = std::map<std::string, Engine::Event<A...>, std::less<>>;

	// The live bus, found or created as described above; Init has run on it.
	static EventManager& instance();

	// Subscribes target.method under `name` in the table of the method's payload kind.
	template <class T, class... P>
	static void StartListening(std::string_view name, T& target, void (T::*method)(P...)) {
		Engine::Handle<T> h(&target);
		instance().template TableOf<Detail::CanonT<P>...>()[std::string(name)].AddListener(
		    h,
		    [h, method](Detail::CanonT<P>... args) {
			    if (T* t = h.Get()) (t->*method)(args...);
		    },
		    Engine::ListenerTag::Of(method));
	}
	template <class T, class... P>
	static void StopListening(std::string_view name, T& target, void (T::*method)(P...)) {
		EventManager* bus = LiveBus();
		if (!bus) return;
		auto& table = bus->template TableOf<Detail::CanonT<P>...>();
		auto it = table.find(name);
		if (it != table.end())
			it->second.RemoveListener(Engine::AnyHandle(Engine::Handle<T>(&target)),
			                          Engine::ListenerTag::Of(method));
	}
	// A listener that is a callable owned by `owner`, told apart from the owner's others by `tag`.
	template <class... A>
	static void StartListeningFn(std::string_view name, Engine::AnyHandle owner, Engine::ListenerTag tag,
	                             std::type_identity_t<std::function<void(A...)>> fn) {
		instance().template TableOf<A...>()[std::string(name)].AddListener(owner, std::move(fn), tag);
	}
	template <class... A>
	static void StopListeningFn(std::string_view name, Engine::AnyHandle owner, Engine::ListenerTag tag) {
		EventManager* bus = LiveBus();
		if (!bus) return;
		auto& table = bus->template TableOf<A...>();
		auto it = table.find(name);
		if (it != table.end()) it->second.RemoveListener(owner, tag);
	}

	// One no-payload listener under each of `names` (the event lists typed onto screens and cameras).
	static void StartListeningAll(const std::vector<std::string>& names, Engine::AnyHandle owner,
	                              Engine::ListenerTag tag, const std::function<void()>& fn) {
		for (const auto& name : names)
			StartListeningFn<>(name, owner, tag, fn);
	}
	static void StopListeningAll(const std::vector<std::string>& names, Engine::AnyHandle owner,
	                             Engine::ListenerTag tag) {
		for (const auto& name : names)
			StopListeningFn<>(name, owner, tag);
	}

	static void TriggerEvent(std::string_view name) { Raise(instance().eventDictionary, name); }
	static void TriggerEvent(std::string_view name, int value) {
		Raise(instance().eventIntDictionary, name, value);
	}
	static void TriggerEvent(std::string_view name, float value) {
		Raise(instance().eventFloatDictionary, name, value);
	}
	static void TriggerEvent(std::string_view name, const std::string& value) {
		Raise(instance().eventStringDictionary, name, value);
	}
	static void TriggerEvent(std::string_view name, const char* value) {
		TriggerEvent(name, std::string(value));
	}
	static void TriggerEvent(std::string_view name, Engine::Color value) {
		Raise(instance().eventColorDictionary, name, value);
	}
	static void TriggerEvent(std::string_view name, Leaderboard& value) {
		Raise(instance().eventLeaderboardDictionary, name, value);
	}
	static void TriggerEvent(std::string_view name, Engine::Transform& value) {
		Raise(instance().eventTransformDictionary, name, value);
	}
	static void TriggerEvent(std::string_view name, Engine::SceneObject& value) {
		Raise(instance().eventObjectDictionary, name, value);
	}
	static void TriggerEvent(std::string_view name, UpgradeSystem::Upgrade& value) {
		Raise(instance().eventUpgradeDictionary, name, value);
	}
	static void TriggerEvent(std::string_view name, StoreSystem::StoreItemType type, const std::string& key) {
		Raise(instance().eventItemEquipDictionary, name, type, key);
	}

	// Creates each missing table; tables that exist stay as they are.
	void Init() { initialised = true; }

	// The first of name+"0", name+"1", ... that the no-payload table does not hold; stores the number
	// of candidates tried under the plain name in eventTotal.
	std::string CheckEventListAndReturnEventName(const std::string& name);

	std::map<std::string, int> eventTotal;
	Table<> eventDictionary;
	Table<int> eventIntDictionary;
	Table<float> eventFloatDictionary;
	Table<const std::string&> eventStringDictionary;
	Table<Engine::Color> eventColorDictionary;
	Table<Leaderboard&> eventLeaderboardDictionary;
	Table<Engine::Transform&> eventTransformDictionary;
	Table<Engine::SceneObject&> eventObjectDictionary;
	Table<UpgradeSystem::Upgrade&> eventUpgradeDictionary;
	Table<StoreSystem::StoreItemType, const std::string&> eventItemEquipDictionary;

	static constexpr std::string_view CreatedLogLine = "Created new EventManager.";

private:
	static EventManager* LiveBus(); // null when none exists; never creates

	template <class... A> Table<A...>& TableOf();

	template <class... A, class... V>
	static void Raise(Table<A...>& table, std::string_view name, V&&... values) {
		auto it = table.find(name);
		if (it == table.end()) return;
		// Map nodes stay put when a listener adds names mid-raise; Invoke walks its own snapshot.
		it->second.Invoke(std::forward<V>(values)...);
	}

	bool initialised = false;
};

template <> inline EventManager::Table<>& EventManager::TableOf<>() {
	return eventDictionary;
}
template <> inline EventManager::Table<int>& EventManager::TableOf<int>() {
	return eventIntDictionary;
}
template <> inline EventManager::Table<float>& EventManager::TableOf<float>() {
	return eventFloatDictionary;
}
template <> inline EventManager::Table<const std::string&>& EventManager::TableOf<const std::string&>() {
	return eventStringDictionary;
}
template <> inline EventManager::Table<Engine::Color>& EventManager::TableOf<Engine::Color>() {
	return eventColorDictionary;
}
template <> inline EventManager::Table<Leaderboard&>& EventManager::TableOf<Leaderboard&>() {
	return eventLeaderboardDictionary;
}
template <> inline EventManager::Table<Engine::Transform&>& EventManager::TableOf<Engine::Transform&>() {
	return eventTransformDictionary;
}
template <> inline EventManager::Table<Engine::SceneObject&>& EventManager::TableOf<Engine::SceneObject&>() {
	return eventObjectDictionary;
}
template <>
inline EventManager::Table<UpgradeSystem::Upgrade&>& EventManager::TableOf<UpgradeSystem::Upgrade&>() {
	return eventUpgradeDictionary;
}
template <>
inline EventManager::Table<StoreSystem::StoreItemType, const std::string&>&
EventManager::TableOf<StoreSystem::StoreItemType, const std::string&>() {
	return eventItemEquipDictionary;
}

} // namespace TamrokGame::EventSystem
