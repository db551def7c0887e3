/*
 * Spawns notes under a money pile; a count of zero or less adds none but still rebuilds it.
 */
#include "game/world/CashSpawner.h"

#include "engine/core/Runtime.h"

using namespace Engine;

void CashSpawner::CreateCash(int count) {
	auto* pile = layoutGroup3D.Get();
	if (!pile || !cashTemplate.IsValid()) return;
	for (int i = 0; i < count; ++i)
		Instantiate(cashTemplate, GetTransform().Position(), Quat::Identity(), &pile->GetTransform());
	pile->RebuildLayout();
}
