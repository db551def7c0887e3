#pragma once
// The rewarded-video facade the game's ad buttons call. This build carries no ad network: a shown
// video counts as watched to the end, and its reward runs on the next frame (never inside the
// call, as a real network answers later). Every placement shown is kept, so a scene or a test can
// see which button asked.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/Singleton/SingletonBehaviour.h"

class TamrokMediation : public TamrokGame::Singleton::SingletonBehaviour<TamrokMediation> {
public:
	using Callback = std::function<void()>;

	// Shows a rewarded video for `placement`; onRewarded runs once when it is watched, onFailed
	// (optional) when it cannot be shown.
	void ShowRewarded(Callback onRewarded, Callback onFailed, std::string_view placement);

	const std::vector<std::string>& ShownPlacements() const { return shown; }

private:
	std::vector<std::string> shown;
};
