#pragma once
// A place on the merge board for one piece. A piece dropped here merges with a piece of its level,
// swaps with a piece of another level, or simply moves in; a locked slot takes nothing.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace TamrokGame::SlotSystem {

class Placeable;
class Mergeable;
class SlotSpawnSetting;

class Slot : public Engine::Component {
public:
	static constexpr std::string_view OnMergeEvent = "OnMerge";
	static constexpr float RemoveSeconds = 0.2f;

	const SlotSpawnSetting* setting = nullptr;
	Engine::Handle<Placeable> active;
	Engine::Prefab confetti;
	Engine::Handle<Engine::Transform> refTransform;
	Engine::Event<> OnSlotUpdate;
	// What the finger let go over this slot; the board binds it to Place, or to Remove on the bin.
	Engine::Event<Engine::SceneObject&> OnDrop;
	bool unlocked = true;

	bool Unlocked() const { return unlocked; }

	// A drop on this slot. A drop that breaks the rules (no Mergeable, or a swap that would leave
	// the other piece nowhere to go) changes nothing, and letting go sends the piece back.
	void Place(Engine::SceneObject& dropped);
	// A drop on the bin: the piece leaves its slot, shrinks away and is gone.
	void Remove(Engine::SceneObject& dropped);
	void Fill(Placeable& piece);
	void Fill(Engine::SceneObject& piece);
	void Clear();
	bool IsAvailable() const;
	bool IsMergeAvailable(const Mergeable& dropped) const;
	void Merge(Mergeable& dropped);
	void Unlock();
	void Lock();
	void ToggleActive(bool shown);
};

} // namespace TamrokGame::SlotSystem
