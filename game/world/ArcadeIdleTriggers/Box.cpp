#include "game/world/ArcadeIdleTriggers/Box.h"

#include "engine/core/Runtime.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/framework/ExtensionMethods.h"
#include "game/world/HangerManager.h"

using namespace Engine;

void Box::Awake() {
	possibleResources = HangerManager::Instance().GetPossibleResources();
	if (possibleResources.empty()) {
		Destroy(Object());
		return;
	}
	// Only the draws the box really took count: a draw its filter refuses would otherwise be a
	// phantom item that keeps the box alive for ever.
	int drawn = count;
	count = 0;
	for (int i = 0; i < drawn; ++i)
		if (Put(ExtensionMethods::Random(possibleResources), 1)) ++count;
}

const ResourceSO* Box::Pop() {
	if (Resources().empty()) return nullptr;
	const ResourceSO* kind =
	    Resources()[static_cast<size_t>(Random::Range(0, static_cast<int>(Resources().size())))].first;
	Get(kind, 1);
	--count;
	return kind;
}

void Box::Banish() {
	if (count > 0) return;
	Handle<Box> self = HandleOf(*this);
	Tw::DelayedCall(
	    BanishDelay,
	    [self] {
		    Box* box = self.Get();
		    if (!box) return;
		    Tw::DOScale(box->GetTransform(), 0.0f, ShrinkSeconds)
		        .SetEase(Tw::Ease::InBack)
		        .OnComplete([self] {
			        if (Box* b = self.Get()) {
				        b->OnEmpty.Invoke();
				        Destroy(b->Object());
			        }
		        });
	    },
	    false)
	    .SetLink(Object());
}
