#pragma once
// A chain of Purchasables: the children of its own object, opened by index like PurchaseManager's,
// but keeping its index in its own scene record (so it never touches the main site's key). When it
// finds a step below the current index still pending it works the index out again from the list.
// A loaded index outside 0 … the last step's index + 2 is refused with a line and read as 0.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/save/ISaveable.h"
#include "game/world/PurchaseSystem/Purchasable.h"

class PurchaseSystem : public Engine::Component, public Engine::ISaveable {
public:
	static constexpr std::string_view OnTutorialFinishedEvent = "OnTutorialFinished";

	std::vector<Engine::Handle<Purchasable>> purchasables; // pending, ascending by index
	int currentPurchaseIndex = 0;
	bool isTutorialCompleted = false;

	void Purchase(Purchasable& area);
	void OpenPurchaseAreas();
	// Index = lowest pending (or + 1 when none), then the walk.
	void RecalculatePurchaseIndex();
	void OnTutorialFinished();

	// The index as decimal text.
	std::string OnSave() override;
	void OnLoad(const std::string& data) override;
	bool OnSaveCondition() override { return true; }

protected:
	void Start() override;
	void OnEnable() override;
	void OnDisable() override;

private:
	int LowestIndex(int fallback) const;
	void CheckLoadedIndex();
	bool Allowed(const Purchasable& p) const { return isTutorialCompleted || p.forTutorial; }
	void EraseAt(size_t pos) { purchasables.erase(purchasables.begin() + static_cast<long>(pos)); }
};
