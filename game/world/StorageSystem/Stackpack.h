#pragma once
// The carried stack: a Backpack whose items are also objects piled on the carrier, last in first
// out. Invariant: `resourceStack` holds exactly one live item per counted item, bottom first, each a
// child of the layout's transform in the same order. Callers rebuild the layout after a push or pop
// (the pile closes up then); a caller that pushes also flies the item onto the pile. An item
// destroyed while carried (a guest consumed it) gives its counted place back by the next frame, or
// at once when the stack is next pushed or popped, so the stack never loses capacity for good.

#include <vector>

#include "engine/core/Handle.h"
#include "game/framework/LayoutSystem/Layout3D.h"
#include "game/world/ResourceSystem/Resource.h"
#include "game/world/StorageSystem/Backpack.h"

class Stackpack : public Backpack {
public:
	static constexpr float PushTurnSeconds = 0.1f;

	Engine::Handle<TamrokGame::LayoutSystem::Layout3D> layout; // inspector: the pile's base

	// Counts the item through Put (fullness, its line and the filter apply); on success parents it
	// under the layout keeping its world pose, turns it upright over 0.1 s, switches its contact
	// shape off and puts it on top. Refused: false, the item untouched.
	bool Push(Resource& resource);
	// The top item, moved to the scene root with its contact shape on; null when empty.
	Resource* Pop();
	// The topmost item whose kind is not listed, otherwise as Pop; null when every kind is listed.
	Resource* PopWithExcept(const std::vector<const ResourceSO*>& exceptedResourceSOs);
	// The topmost item of `kind` wherever it lies; left parented and without its shape switched,
	// since the caller parents it where it goes.
	Resource* Pop(const ResourceSO* kind);
	const ResourceSO* LastItem() const; // the top kind, null when empty

	// Clears the counts, then destroys every carried object from the top down.
	void Clear() override;

	// Appends an item already parented under the layout (the saved pile's rebuild).
	void AppendLoaded(Resource& resource) {
		resourceStack.push_back({Engine::HandleOf(resource), resource.data});
	}
	// The carried items, bottom first (a destroyed one reads null until its place is given back).
	std::vector<Engine::Handle<Resource>> ResourceStack() const;
	Engine::Transform* LayoutTransform() const;
	void RebuildLayout() const;
	// Drops every destroyed item from the list and gives its count back.
	void ReturnLostPlaces();

protected:
	void Update(float dt) override;

private:
	// A carried item and the kind it was counted as, kept apart so a destroyed item's count can
	// still be found.
	struct Carried {
		Engine::Handle<Resource> item;
		const ResourceSO* kind = nullptr;
	};

	// Takes the count and the list entry at `index`; null (and the item stays) without a count.
	Resource* TakeAt(size_t index);
	void ReleaseToRoot(Resource& resource) const;

	std::vector<Carried> resourceStack; // bottom first
};
