#pragma once
// The site's unlock chain over every PurchaseArea of the scene: it shows the areas of the current
// index, hides the later ones, activates (without payment) the ones already bought, and moves on
// when the last area of the current index is paid. The index is kept under the one preference key
// "currentPurchaseIndex", written whenever it moves (in the frame of the purchase that moved it);
// only the main site holds the real chain. A saved index outside 0 … the last area's index + 2
// (where buying the last area leaves it) is refused with a line and read as 0, from where the walk
// opens again what the area records show as paid; a scene without areas leaves the key as it is.
// It also offers a camera hint toward the next area once the money could pay it, at most once per
// 90 s cooldown.
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "game/framework/Singleton/SingletonBehaviour.h"
#include "game/world/PurchaseSystem/PurchaseArea.h"

class PurchaseManager : public TamrokGame::Singleton::SingletonBehaviour<PurchaseManager> {
public:
	static constexpr std::string_view IndexKey = "currentPurchaseIndex";
	static constexpr std::string_view OnTutorialFinishedEvent = "OnTutorialFinished";
	static constexpr float HintCooldownSeconds = 90.0f;
	static constexpr float HintShowSeconds = 1.5f; // unscaled
	static constexpr int NothingPendingCost = 100;
	// Buying the last area raises the index twice (once past it, once more by the second lookup).
	static constexpr int IndexCeiling(int lastAreaIndex) { return lastAreaIndex + 2; }

	std::vector<Engine::Handle<PurchaseArea>> purchaseAreas; // pending, ascending by index
	int currentPurchaseIndex = 0;
	bool isTutorialCompleted = false;
	float timer = 0.0f; // seconds of the running hint cooldown
	bool isTimerRunning = false;

	// An area's completion: it leaves the pending list and the index is worked out again.
	void Purchase(PurchaseArea& area);
	// The walk: activates bought steps below or at the index, shows or hides the rest.
	void OpenPurchaseAreas();
	// Index = lowest pending (or + 1 when none), walk, then the same once more.
	void RecalculatePurchaseIndex();
	void OnTutorialFinished();
	// The camera hint on a money change to `m`.
	void LookArea(float m);
	void ResetTimer() { timer = 0.0f; }
	// The dearest pending area of the current index; 100 with nothing pending. With areas pending
	// but none at the current index (a gap in the scene's indices) it answers for the lowest one.
	int GetCurrentHighestCost() const;
	// True once the chain has been walked at the level's start: areas shown after that are news.
	bool ChainOpened() const { return chainOpened; }

protected:
	void ChildAwake() override;
	void OnEnable() override;
	void OnDisable() override;
	void Update(float deltaTime) override;
	void OnDestroy() override;

private:
	void OnMoneyChanged(float money) { LookArea(money); }
	void Prune();
	int SavedIndex() const; // the key's value, checked against the chain (areas collected first)
	void StoreIndex();      // writes the index when it differs from the key
	// The lowest index still pending, or `fallback` with nothing pending.
	int LowestIndex(int fallback) const;
	bool Allowed(const PurchaseArea& area) const { return isTutorialCompleted || area.forTutorial; }

	bool chainOpened = false; // this instance read the key, so it owns writing it back
};
