#include "game/progression/TutorialSystem/BuyStep.h"

#include "game/world/PurchaseSystem/PurchaseArea.h"

void BuyStep::CheckStep() {
	// An area removed from the scene can never be bought; the step is not left hanging on it.
	const PurchaseArea* area = buyTarget.Get();
	if (!area || area->IsPurchased()) Next();
}
