/*
 * Runs the unlock chain from a sorted list of pending areas and one index. ChildAwake collects the
 * areas, subscribes to their completions, reads the saved index and makes the first walk; a
 * completed purchase or the end of the tutorial walks the list again. A walk takes a bought area
 * out of the list before activating it and ends by storing the index if it changed. Money changes
 * drive the separate camera hint, whose cooldown is counted in Update.
 */
#include "game/world/PurchaseSystem/PurchaseManager.h"

#include <algorithm>
#include <climits>

#include "engine/camera/VirtualCamera.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Log.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"

using namespace Engine;
using TamrokGame::EventSystem::EventManager;

void PurchaseManager::ChildAwake() {
	isTutorialCompleted = SaveData::IsTutorialFinished();
	purchaseAreas.clear();
	for (PurchaseArea* area : FindObjectsOfType<PurchaseArea>(true)) {
		area->PreparePrice();
		purchaseAreas.push_back(HandleOf(*area));
	}
	// The order matters beyond the walk: SavedIndex reads the last area's index as the highest,
	// and LookArea takes the front area as the next to buy. Areas sharing an index keep the order
	// they were found in.
	std::stable_sort(
	    purchaseAreas.begin(), purchaseAreas.end(),
	    [](const Handle<PurchaseArea>& a, const Handle<PurchaseArea>& b) { return a->index < b->index; });
	Handle<PurchaseManager> self = HandleOf(*this);
	// Both ends are held as handles and looked up when the event fires, so a completion that comes
	// after either is destroyed does nothing.
	for (const Handle<PurchaseArea>& h : purchaseAreas)
		h->OnPurchaseCompleted.AddListener(self, [self, h] {
			PurchaseManager* m = self.Get();
			PurchaseArea* a = h.Get();
			if (m && a) m->Purchase(*a);
		});
	currentPurchaseIndex = SavedIndex();
	// Set after the key is read and before the walk, because StoreIndex writes nothing until this
	// is true.
	chainOpened = true;
	Log::Debug("currentPurchaseIndex: " + std::to_string(currentPurchaseIndex));
	OpenPurchaseAreas();
}

int PurchaseManager::SavedIndex() const {
	const int saved = SaveData::GetInt(IndexKey);
	// A scene without the chain's areas has nothing to check the index against; it keeps it as is.
	if (purchaseAreas.empty()) return saved;
	// With a last area index of 5 the ceiling is 7, so a saved 7 is kept and a saved 8 is read as
	// 0.
	const int highest = IndexCeiling(purchaseAreas.back()->index);
	if (saved >= 0 && saved <= highest) return saved;
	// Below 0 nothing would ever open; past the end the whole site would open unpaid. From 0 the
	// walk opens again every step the area records show as paid.
	Log::Warning("Saved " + std::string(IndexKey) + " out of range: " + std::to_string(saved) + " (0 to " +
	             std::to_string(highest) + "); the chain starts from 0 and the paid areas");
	return 0;
}

void PurchaseManager::StoreIndex() {
	if (chainOpened && SaveData::GetInt(IndexKey) != currentPurchaseIndex)
		SaveData::SetInt(IndexKey, currentPurchaseIndex);
}

void PurchaseManager::OnEnable() {
	EventManager::StartListening(SaveData::OnMoneyChanged, *this, &PurchaseManager::OnMoneyChanged);
	EventManager::StartListening(OnTutorialFinishedEvent, *this, &PurchaseManager::OnTutorialFinished);
}

void PurchaseManager::OnDisable() {
	EventManager::StopListening(SaveData::OnMoneyChanged, *this, &PurchaseManager::OnMoneyChanged);
	EventManager::StopListening(OnTutorialFinishedEvent, *this, &PurchaseManager::OnTutorialFinished);
}

void PurchaseManager::Purchase(PurchaseArea& area) {
	// The area has to leave the list first; still pending at price 0, it would count as the lowest
	// step and the walk could activate it itself.
	std::erase(purchaseAreas, HandleOf(area));
	RecalculatePurchaseIndex();
}

void PurchaseManager::Prune() {
	// An area destroyed by the scene leaves the chain rather than stopping the walk on it.
	std::erase_if(purchaseAreas, [](const Handle<PurchaseArea>& h) { return !h.IsAlive(); });
}

int PurchaseManager::LowestIndex(int fallback) const {
	int lowest = INT_MAX;
	for (const Handle<PurchaseArea>& h : purchaseAreas)
		if (const PurchaseArea* a = h.Get()) lowest = std::min(lowest, a->index);
	return lowest == INT_MAX ? fallback : lowest;
}

void PurchaseManager::OpenPurchaseAreas() {
	Prune();
	Log::Debug("Purchase area count: " + std::to_string(purchaseAreas.size()));
	Log::Debug("Index: " + std::to_string(currentPurchaseIndex));
	size_t pos = 0;
	while (pos < purchaseAreas.size()) {
		PurchaseArea* area = purchaseAreas[pos].Get();
		if (!area) {
			// Here and below, pos stays put after an erase because the next area slides into its
			// place.
			purchaseAreas.erase(purchaseAreas.begin() + static_cast<long>(pos));
			continue;
		}
		if (area->index < currentPurchaseIndex) {
			purchaseAreas.erase(purchaseAreas.begin() + static_cast<long>(pos));
			area->Activate();
			continue;
		}
		if (area->index > currentPurchaseIndex || area->Price() > 0 || !Allowed(*area)) {
			// Only an unpaid, allowed area at the current index is shown. A paid area that the
			// tutorial still holds back stays hidden and pending until OnTutorialFinished walks
			// the list again.
			area->Object().SetActive(area->index == currentPurchaseIndex && area->Price() > 0 &&
			                         Allowed(*area));
			++pos;
			continue;
		}
		// Already paid at the current index: open it, and move on when it was the last one.
		purchaseAreas.erase(purchaseAreas.begin() + static_cast<long>(pos));
		area->Activate();
		// With paid areas at 3 and 3 and another at 5, opening the first leaves the lowest at 3
		// and the index stays; opening the second moves it to 5. With nothing left, the fallback
		// raises it by one.
		const int next = LowestIndex(currentPurchaseIndex + 1);
		if (next > currentPurchaseIndex) {
			currentPurchaseIndex = next;
			pos = 0;
		}
	}
	StoreIndex();
}

// When the last area, say at index 5, is bought, the first lookup finds nothing and gives 6, the
// walk has nothing to do, and the second lookup gives 7, the highest value SavedIndex accepts.
void PurchaseManager::RecalculatePurchaseIndex() {
	Prune();
	currentPurchaseIndex = LowestIndex(currentPurchaseIndex + 1);
	OpenPurchaseAreas();
	currentPurchaseIndex = LowestIndex(currentPurchaseIndex + 1);
	StoreIndex();
}

void PurchaseManager::OnTutorialFinished() {
	Log::Info("OnTutorialFinished: PurchaseManager");
	isTutorialCompleted = true;
	OpenPurchaseAreas();
}

void PurchaseManager::LookArea(float m) {
	if (timer > 0.0f) return;
	Prune();
	if (purchaseAreas.empty()) return;
	// Prune has just dropped dead handles, so the front one can be dereferenced. The hint needs
	// the whole remaining price: at 50 left, 49 shows nothing and 50 does.
	PurchaseArea& first = *purchaseAreas.front();
	if (m < static_cast<float>(first.Price())) return;
	isTimerRunning = true;
	Handle<VirtualCamera> camera = first.purchaseCam;
	if (VirtualCamera* cam = camera.Get()) {
		cam->Object().SetActive(true);
		// The delayed call keeps a handle, not a pointer, since the camera may be destroyed before
		// the hint ends.
		Tw::DelayedCall(HintShowSeconds, [camera] {
			if (VirtualCamera* c = camera.Get()) c->Object().SetActive(false);
		});
	}
}

void PurchaseManager::Update(float deltaTime) {
	if (!isTimerRunning) return;
	timer += deltaTime;
	if (timer < HintCooldownSeconds) return;
	// Back at 0, the timer lets LookArea through again, and it stays there until a new hint sets
	// the flag.
	timer = 0.0f;
	isTimerRunning = false;
}

int PurchaseManager::GetCurrentHighestCost() const {
	// INT_MIN marks an empty list. With the index at 3 and the lowest pending areas at 4 with 200
	// and 350 left to pay, none sits at 3, so the answer is 350.
	const int lowest = LowestIndex(INT_MIN);
	if (lowest == INT_MIN) return NothingPendingCost;
	const bool atCurrent =
	    std::any_of(purchaseAreas.begin(), purchaseAreas.end(), [&](const Handle<PurchaseArea>& h) {
		    return h.IsAlive() && h->index == currentPurchaseIndex;
	    });
	const int index = atCurrent ? currentPurchaseIndex : lowest;
	int highest = INT_MIN;
	for (const Handle<PurchaseArea>& h : purchaseAreas)
		if (const PurchaseArea* a = h.Get(); a && a->index == index) highest = std::max(highest, a->Price());
	return highest;
}

void PurchaseManager::OnDestroy() {
	// A duplicate that removed itself never read the key; writing its 0 would lose the chain.
	if (!chainOpened) return;
	StoreIndex();
	Prefs::Save();
	Log::Debug("currentPurchaseIndex1: " + std::to_string(currentPurchaseIndex));
	Log::Debug("currentPurchaseIndex1: " + std::to_string(SaveData::GetInt(IndexKey)));
}
