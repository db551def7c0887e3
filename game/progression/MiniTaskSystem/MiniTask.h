#pragma once
// One entry of a mini-task list as a scene places it: the task asset, the object it is about, and
// how the chain treats it. Entries are values inside MiniTaskSystem's lists; only isCompleted
// changes at run time, and it is not saved (a main entry below the chain's index counts as done).

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

class MiniTaskSO;

// Whether `target` or an object below it carries a station sending steps of the task's key;
// false for none.
bool IsStationFor(const Engine::SceneObject* target, const MiniTaskSO* task);

struct MiniTask {
	MiniTaskSO* miniTaskSO = nullptr;           // the task; an entry without one is never played
	Engine::Handle<Engine::SceneObject> target; // optional: what the camera and hints point at
	bool isCompleted = false;
	bool focusOnStart = false; // swing the camera to the target when it starts
	bool skippable = false;
	Engine::Handle<Engine::SceneObject> skipIfActive; // a skippable entry is passed over while this is active
	bool hasOnStartEvent = false;                     // editor display flags; the logic ignores them
	Engine::Event<> OnStartEvent;
	bool hasOnCompleteEvent = false;
	Engine::Event<> OnCompleteEvent;

	// Skippable and its skip object is active (its own flag). A destroyed skip object skips nothing.
	bool IsSkippedNow() const {
		const Engine::SceneObject* skip = skipIfActive.Get();
		return skippable && skip && skip->ActiveSelf();
	}
	// The target exists and is shown. A destroyed target counts as none: never waited for.
	bool HasTarget() const {
		const Engine::SceneObject* t = target.Get();
		return t && t->ActiveInHierarchy();
	}
	// The target exists but is still hidden (an area not yet unlocked): the entry must wait.
	bool TargetIsInactive() const {
		const Engine::SceneObject* t = target.Get();
		return t && !t->ActiveInHierarchy();
	}
	// Something can count this entry's steps: a station (shown or not) at or below its target.
	bool HasStation() const { return IsStationFor(target.Get(), miniTaskSO); }
	// Not playable yet: it points at something, but no station there can count its steps, or the
	// station is still hidden. An entry without a target (or whose target is gone) never waits.
	bool IsWaiting() const { return target.Get() && (!HasStation() || TargetIsInactive()); }
	// The chain may open on it even while its station is still locked: it has no target, or a
	// station stands there waiting to be bought.
	bool CanOpenChain() const { return !target.Get() || HasStation(); }
};
