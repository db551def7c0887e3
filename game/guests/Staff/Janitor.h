#pragma once
// The bath worker's hooks for its graph: towels fetched from a depot onto its carried stack and
// laid into the baths that lack one, the first dirty object of its baths, and its mop. Its baths
// and their dirt are handed over by the bathroom at the first frame.

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class Bath;
class CleanableObject;
class ResourceSO;
class Stackpack;
class Storage;

class Janitor : public Engine::Component {
public:
	static constexpr float JumpStrength = 2.0f;
	static constexpr float FetchSeconds = 0.5f;
	static constexpr float LaySeconds = 0.25f;
	static constexpr float MopSeconds = 0.25f;

	// Inspector, in the scene's order.
	Engine::Handle<Engine::Transform> mop;
	Engine::Handle<Engine::Transform> towelDepot;
	const ResourceSO* resourceSO = nullptr;    // the towel kind
	Engine::Handle<Engine::Animator> animator; // taken from the worker at the first frame; "Carry"
	Engine::Handle<Stackpack> stackpack;
	std::vector<Engine::Handle<Bath>> baths;
	std::vector<Engine::Handle<CleanableObject>> cleanableObjects;

	Engine::Vec3 StartPosition() const { return _startPosition; }
	int TowelCount() const; // distinct kinds on the stack, not towels
	int StackCapacity() const;
	CleanableObject* GetDirtyObject() const;
	int GetNeededTowelCount() const;
	Bath* GetBathNeedsTowel() const; // null while carrying nothing
	void GetTowel();
	void SetTowel(Bath& bath);
	void ToggleMop(bool value);
	void ClearStackpack();

protected:
	void Start() override;
	void OnDestroy() override;

private:
	void OnStackUpdated(Storage& storage);
	Engine::Vec3 _startPosition;
};
