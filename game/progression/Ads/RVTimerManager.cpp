/*
 * Makes a widget from the template for each timed reward, starts it and inserts it into a list
 * sorted by full duration. The list sets both the child order and the stacked rows, and the
 * widget's own end event takes it out again.
 */
#include "game/progression/Ads/RVTimerManager.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Assert.h"
#include "game/progression/Ads/RVTimer.h"
#include "game/progression/Ads/RVTimerSO.h"

RVTimer* RVTimerManager::StartTimer(const RVTimerSO& rvTimerSO, float overrideTime) {
	if (rvTimerSO.isInfinite) return nullptr;
	Engine::Transform* parent = timerParent.Get();
	CHECK_OR_RETURN_VALUE(parent && rvTimerTemplate.IsValid(), nullptr,
	                      "RVTimerManager has no timer template or container");
	Engine::SceneObject* made = Engine::Instantiate(rvTimerTemplate, parent).Get();
	RVTimer* timer = made ? made->GetComponent<RVTimer>() : nullptr;
	CHECK_OR_RETURN_VALUE(timer, nullptr, "RVTimerManager's timer template has no RVTimer");
	// Set before StartTimer, whose routine reads it as the full duration.
	timer->time = overrideTime > 0.0f ? overrideTime : rvTimerSO.time;
	if (auto* icon = timer->icon.Get(); icon && !rvTimerSO.icon.empty()) icon->sprite = rvTimerSO.icon;
	timer->StartTimer();

	// Dead handles must go first, because the search below uses each one without a null test.
	std::erase_if(rvTimers, [](const Engine::Handle<RVTimer>& h) { return !h.Get(); });
	// Stops at the first strictly longer timer: a new 120 among 60, 120 and 180 lands at index 2,
	// behind the equal one.
	auto at = std::find_if(rvTimers.begin(), rvTimers.end(),
	                       [&](const Engine::Handle<RVTimer>& h) { return h.Get()->time > timer->time; });
	const int index = static_cast<int>(at - rvTimers.begin());
	rvTimers.insert(at, Engine::HandleOf(*timer));
	timer->GetTransform().SetSiblingIndex(index);
	timer->OnTimerEnd.AddListener(Engine::HandleOf(*this), &RVTimerManager::OnTimerEnd);
	Stack();
	return timer;
}

void RVTimerManager::Stack() const {
	if (rowHeight <= 0.0f) return;
	float y = 0.0f;
	for (const auto& h : rvTimers)
		if (RVTimer* t = h.Get())
			if (auto* rect = t->GetComponent<Engine::Ui::RectTransform>()) {
				// With a rowHeight of 40 the rows sit at 0, -40 and -80; a widget that is gone
				// takes no row.
				rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
				y -= rowHeight;
			}
}

void RVTimerManager::OnTimerEnd(RVTimer& rvTimer) {
	rvTimer.OnTimerEnd.RemoveListener(Engine::HandleOf(*this), &RVTimerManager::OnTimerEnd);
	// Dropped before restacking, so the rows below close up while the ended widget is still
	// shrinking.
	std::erase_if(rvTimers,
	              [&](const Engine::Handle<RVTimer>& h) { return h.Get() == &rvTimer || !h.Get(); });
	Stack();
}
