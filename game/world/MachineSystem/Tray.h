#pragma once
// A small bounded holder of items in the world: a shelf, a table, a machine's input or output, a
// rail. Accepts only kinds on its filters, holds at most `capacity`, gives back last in first out,
// lays the items out with a LayoutGroup3D, shows its count and announces every change so machines
// and tutorial steps can react. Add and pop leave the layout to the caller; the fills rebuild it.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "game/framework/LayoutSystem/LayoutGroup3D.h"
#include "game/world/ResourceSystem/Resource.h"

class Tray : public Engine::Component {
public:
	Engine::Handle<TamrokGame::LayoutSystem::LayoutGroup3D> layout; // inspector; else the one on this object
	int capacity = 4;
	std::vector<const ResourceSO*> filters;          // inspector: kinds accepted; empty accepts every kind
	Engine::Event<bool> onTrayChanged;               // after a change, with IsFull() after it
	Engine::Event<> onTrayEmptied;                   // when a pop or a clear leaves the tray empty
	Engine::Handle<Engine::Ui::Text> countText;      // optional
	Engine::Handle<Engine::Ui::Text> capacityText;   // optional: "/" and the capacity
	Engine::Handle<Engine::BoxCollider> boxCollider; // the tray's zone; else the box on this object
	bool isReady = true;                             // no code reads it

	// False when the filters refuse the kind or the count has reached capacity; else appends the
	// item under the layout group (keeping its world pose), announces and shows the count.
	bool AddItem(Resource& resource);
	// The top item, moved to the scene root; null when empty. Announces onTrayEmptied when the
	// tray is now empty, otherwise onTrayChanged.
	Resource* PopItem();
	// Destroys every held item (top down), announces a change and the emptying.
	void ClearItems();

	int Count() const { return static_cast<int>(resources.size()); }
	bool HasItem() const { return Count() > 0; }
	bool IsEmpty() const { return Count() == 0; }
	bool HasCapacity() const { return capacity - Count() > 0; }
	bool IsFull() const { return Count() == capacity; } // equality: an overfilled tray is not full
	bool HasFilter(const ResourceSO* kind) const;
	bool Contains(const ResourceSO* kind) const;
	bool IsReady() const { return isReady; }
	void SetReady(bool ready) { isReady = ready; }
	const std::vector<Engine::Handle<Resource>>& Resources() const { return resources; }

	// The layout group's world position of its next slot, and its default element rotation.
	Engine::Vec3 GetNextPosition();
	Engine::Vec3 GetNextLayoutRotation();
	TamrokGame::LayoutSystem::LayoutGroup3D* Layout(); // resolves the fallback on first use
	Engine::Transform& LayoutTransform();              // the group's transform, else this object's
	void RebuildLayout();

	void SetCapacity(int value);
	// `count` new items of kinds drawn from the filters, whatever the tray holds; neither the
	// filters' pass nor the capacity limit this fill (a saved count is trusted).
	virtual void FillWithCollectable(int count);
	virtual void FillWithCollectable() { FillWithCollectable(capacity); }

protected:
	void Awake() override;

private:
	void ShowCount();
	void Announce();

	std::vector<Engine::Handle<Resource>> resources; // first added first; the last is the top
};
