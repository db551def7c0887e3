#pragma once
// An editor-bound event: the list of callbacks a scene wires to a component's event field
// (`OnPurchaseCompleted`, `onClick`), plus listeners added at run time. Invoke walks a snapshot:
// persistent bindings first (authored order), then run-time listeners (add order); changes during
// an invoke count from the next one. Listeners whose owner object is gone are skipped and pruned (a
// disabled but live owner is still called). Identity is (owner, tag); the tag of a member binding
// defaults to the member pointer, so removing by (owner, tag) removes every copy.

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace Engine {

// What tells one listener of an owner from another: for member bindings the member pointer's bytes.
struct ListenerTag {
	unsigned char bytes[sizeof(void(Object::*)()) * 2] = {};
	size_t size = 0;
	bool operator==(const ListenerTag& o) const {
		return size == o.size && std::memcmp(bytes, o.bytes, size) == 0;
	}

	template <class M> static ListenerTag Of(M member) {
		static_assert(sizeof(M) <= sizeof(bytes), "member pointer too large");
		ListenerTag t;
		std::memcpy(t.bytes, &member, sizeof(M));
		t.size = sizeof(M);
		return t;
	}
	static ListenerTag Named(const void* key) { return Of(key); }
};

using ListenerId = uint64_t;

template <class... A> class Event {
public:
	using Fn = std::function<void(A...)>;

	// A binding authored in a scene builder: `target.Method(args...)`.
	template <class T> void AddPersistent(Handle<T> target, void (T::*method)(A...)) {
		persistent.push_back(Make(target, ListenerTag::Of(method), [target, method](A... a) {
			if (T* t = target.Get()) (t->*method)(a...);
		}));
	}
	// A binding with a fixed argument, ignoring the event's own: `target.Method(arg)`.
	template <class T, class P, class V> void AddPersistent(Handle<T> target, void (T::*method)(P), V arg) {
		persistent.push_back(Make(target, ListenerTag::Of(method), [target, method, arg](A...) {
			if (T* t = target.Get()) (t->*method)(arg);
		}));
	}
	// A persistent binding to a no-argument method of an event that carries arguments.
	template <class T> void AddPersistentCall(Handle<T> target, void (T::*method)()) {
		persistent.push_back(Make(target, ListenerTag::Of(method), [target, method](A...) {
			if (T* t = target.Get()) (t->*method)();
		}));
	}
	// A persistent binding to any callable, owned by `owner` (skipped once the owner is gone).
	void AddPersistentFn(AnyHandle owner, Fn fn) { persistent.push_back(Make(owner, {}, std::move(fn))); }

	ListenerId AddListener(AnyHandle owner, Fn fn, ListenerTag tag = {}) {
		auto l = Make(owner, tag, std::move(fn));
		ListenerId id = l->id;
		runtime.push_back(std::move(l));
		return id;
	}
	// A listener with no owner lives until removed.
	ListenerId AddListener(Fn fn) { return AddListener(AnyHandle(), std::move(fn)); }
	template <class T> ListenerId AddListener(Handle<T> target, void (T::*method)(A...)) {
		return AddListener(
		    target,
		    [target, method](A... a) {
			    if (T* t = target.Get()) (t->*method)(a...);
		    },
		    ListenerTag::Of(method));
	}

	void RemoveListener(ListenerId id) {
		Erase(runtime, [id](const Listener& l) { return l.id == id; });
	}
	void RemoveListener(AnyHandle owner, ListenerTag tag) {
		Erase(runtime, [&](const Listener& l) { return l.owner == owner && l.tag == tag; });
	}
	template <class T> void RemoveListener(Handle<T> target, void (T::*method)(A...)) {
		RemoveListener(AnyHandle(target), ListenerTag::Of(method));
	}
	void RemoveAllListeners() { runtime.clear(); }

	void Invoke(A... args) const {
		std::vector<std::shared_ptr<Listener>> snapshot;
		snapshot.reserve(persistent.size() + runtime.size());
		snapshot.insert(snapshot.end(), persistent.begin(), persistent.end());
		snapshot.insert(snapshot.end(), runtime.begin(), runtime.end());
		bool pruned = false;
		for (const auto& l : snapshot) {
			if (l->hasOwner && !l->owner.IsAlive()) {
				pruned = true;
				continue;
			}
			l->fn(args...);
		}
		if (pruned) Prune();
	}

	int PersistentCount() const { return static_cast<int>(persistent.size()); }
	int ListenerCount() const { return static_cast<int>(runtime.size()); }

private:
	struct Listener {
		ListenerId id;
		AnyHandle owner;
		bool hasOwner;
		ListenerTag tag;
		Fn fn;
		bool removed = false;
	};

	static std::shared_ptr<Listener> Make(AnyHandle owner, ListenerTag tag, Fn fn) {
		static ListenerId nextId = 1;
		return std::make_shared<Listener>(Listener{nextId++, owner, !owner.IsNull(), tag, std::move(fn)});
	}
	template <class P> static void Erase(std::vector<std::shared_ptr<Listener>>& list, P pred) {
		for (auto& l : list)
			if (pred(*l)) l->removed = true;
		list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& l) { return l->removed; }),
		           list.end());
	}
	void Prune() const {
		auto dead = [](const auto& l) { return l->hasOwner && !l->owner.IsAlive(); };
		persistent.erase(std::remove_if(persistent.begin(), persistent.end(), dead), persistent.end());
		runtime.erase(std::remove_if(runtime.begin(), runtime.end(), dead), runtime.end());
	}

	mutable std::vector<std::shared_ptr<Listener>> persistent;
	mutable std::vector<std::shared_ptr<Listener>> runtime;
};

} // namespace Engine
