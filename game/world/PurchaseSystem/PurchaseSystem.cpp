/*
 * Walks a chain of purchasable steps under one object, holding the index in the component itself.
 * Start collects and sorts the steps, checks the loaded index against them, subscribes to their
 * completions and makes the first walk, so the record must be loaded before Start for the check to
 * cover it. A completed step or the end of the tutorial walks the chain again. The walk writes
 * nothing out; OnSave gives the index when asked.
 */
#include "game/world/PurchaseSystem/PurchaseSystem.h"

#include <algorithm>
#include <climits>

#include "engine/core/SceneObject.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "game/framework/EventSystem/EventManager.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/world/PurchaseSystem/PurchaseManager.h"

using namespace Engine;
using TamrokGame::EventSystem::EventManager;

void PurchaseSystem::Start() {
	isTutorialCompleted = SaveData::IsTutorialFinished();
	purchasables.clear();
	for (Purchasable* p : Object().GetComponentsInChildren<Purchasable>(true))
		purchasables.push_back(HandleOf(*p));
	std::stable_sort(
	    purchasables.begin(), purchasables.end(),
	    [](const Handle<Purchasable>& a, const Handle<Purchasable>& b) { return a->index < b->index; });
	CheckLoadedIndex();
	Handle<PurchaseSystem> self = HandleOf(*this);
	for (const Handle<Purchasable>& h : purchasables)
		h->OnPurchaseCompleted.AddListener(self, [self, h] {
			PurchaseSystem* s = self.Get();
			Purchasable* p = h.Get();
			if (s && p) s->Purchase(*p);
		});
	OpenPurchaseAreas();
}

// As the main chain's: out of range, the walk starts from 0 and the paid steps.
void PurchaseSystem::CheckLoadedIndex() {
	// Without steps there is no last index to compare with, and back() needs a list that is not
	// empty.
	if (purchasables.empty()) return;
	const int highest = PurchaseManager::IndexCeiling(purchasables.back()->index);
	if (currentPurchaseIndex >= 0 && currentPurchaseIndex <= highest) return;
	Log::Warning("Saved purchase index out of range: " + std::to_string(currentPurchaseIndex) + " (0 to " +
	             std::to_string(highest) + "); the chain starts from 0 and the paid steps");
	currentPurchaseIndex = 0;
}

void PurchaseSystem::OnEnable() {
	EventManager::StartListening(OnTutorialFinishedEvent, *this, &PurchaseSystem::OnTutorialFinished);
}

void PurchaseSystem::OnDisable() {
	EventManager::StopListening(OnTutorialFinishedEvent, *this, &PurchaseSystem::OnTutorialFinished);
}

void PurchaseSystem::Purchase(Purchasable& area) {
	std::erase(purchasables, HandleOf(area));
	RecalculatePurchaseIndex();
}

int PurchaseSystem::LowestIndex(int fallback) const {
	int lowest = INT_MAX;
	for (const Handle<Purchasable>& h : purchasables)
		if (const Purchasable* p = h.Get()) lowest = std::min(lowest, p->index);
	return lowest == INT_MAX ? fallback : lowest;
}

void PurchaseSystem::OpenPurchaseAreas() {
	std::erase_if(purchasables, [](const Handle<Purchasable>& h) { return !h.IsAlive(); });
	Log::Debug("Purchase area count: " + std::to_string(purchasables.size()));
	Log::Debug("Index: " + std::to_string(currentPurchaseIndex));
	size_t pos = 0;
	while (pos < purchasables.size()) {
		Purchasable* p = purchasables[pos].Get();
		if (!p) {
			EraseAt(pos);
			continue;
		}
		if (p->index < currentPurchaseIndex) {
			// A step below the index: the index comes from what is still pending, walked afresh.
			EraseAt(pos);
			p->Activate();
			// This walks the list again from inside the walk and may erase more steps, so the loop
			// keeps only a position and tests it against the new size. With the index at 4 and
			// steps 2 and 3 pending, step 2 is activated, the index falls back to 3, and step 3
			// must then be paid unless its price is already 0.
			RecalculatePurchaseIndex();
			continue;
		}
		if (p->index > currentPurchaseIndex || p->Price() > 0 || !Allowed(*p)) {
			p->Object().SetActive(p->index == currentPurchaseIndex && p->Price() > 0 && Allowed(*p));
			++pos;
			continue;
		}
		EraseAt(pos);
		p->Activate();
		// Steps sharing an index hold the chain there until the last of them has gone; after the
		// final step the fallback puts the index one past it.
		const int next = LowestIndex(currentPurchaseIndex + 1);
		if (next > currentPurchaseIndex) {
			currentPurchaseIndex = next;
			pos = 0;
		}
	}
}

void PurchaseSystem::RecalculatePurchaseIndex() {
	// One lookup only, unlike PurchaseManager: buying a final step at 5 leaves the index at 6.
	currentPurchaseIndex = LowestIndex(currentPurchaseIndex + 1);
	OpenPurchaseAreas();
}

void PurchaseSystem::OnTutorialFinished() {
	Log::Info("OnTutorialFinished: PurchaseManager");
	isTutorialCompleted = true;
	OpenPurchaseAreas();
}

std::string PurchaseSystem::OnSave() {
	return FormatInt(currentPurchaseIndex);
}

void PurchaseSystem::OnLoad(const std::string& data) {
	// Text that does not parse leaves the index as it was. The range is not checked here, since
	// the steps to check it against are collected in Start.
	if (std::optional<int> index = TryParseInt(data)) currentPurchaseIndex = *index;
}
