#include "game/framework/TamrokMediation.h"

#include "engine/tween/Tweens.h"
#include "engine/util/Log.h"

void TamrokMediation::ShowRewarded(Callback onRewarded, Callback /*onFailed*/, std::string_view placement) {
	shown.emplace_back(placement);
	Engine::Log::Info("TamrokMediation :: ShowRewarded " + std::string(placement));
	if (!onRewarded) return;
	// Tied to the facade, so a scene change that takes it also drops the pending reward.
	Engine::Tw::DelayedCall(0.0f, std::move(onRewarded))
	    .SetTarget(Engine::AnyHandle(Engine::Handle<TamrokMediation>(this)));
}
