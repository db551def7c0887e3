#include "game/guests/CCTVSystem/CCTVTarget.h"

#include "engine/core/SceneObject.h"
#include "game/guests/CCTVSystem/CCTVSystem.h"
#include "game/presentation/UIPointerManager.h"

using namespace Engine;

void CCTVTarget::OnEnable() {
	if (CCTVSystem* cameras = CCTVSystem::TryInstance()) cameras->AddObjectOfInterest(Object());
}

// A hidden zone (its car drove off) is nothing to watch any more.
void CCTVTarget::OnDisable() {
	if (CCTVSystem* cameras = CCTVSystem::TryInstance()) cameras->RemoveObjectOfInterest(Object());
}

void CCTVTarget::ActivateUIPointer() {
	if (auto* pointers = UIPointerManager::TryInstance())
		pointers->ActivateUIPointer(UIPointerManager::LockpickPointer, GetTransform());
}
