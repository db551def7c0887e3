/*
 * Remembers where the worker stood on its first frame, and finds work by scanning its list in
 * order for the first object still dirty, passing over empty handles.
 */
#include "game/guests/Cleaner.h"

#include "engine/core/Transform.h"
#include "game/guests/CleanableObject.h"

void Cleaner::Start() {
	_startPosition = GetTransform().Position();
}

CleanableObject* Cleaner::GetDirtyObject() const {
	for (const auto& handle : cleanableObjects)
		if (auto* cleanable = handle.Get(); cleanable && !cleanable->IsCleaned()) return cleanable;
	return nullptr;
}
