#include "game/guests/Staff/Staff.h"

#include <bit>
#include <charconv>
#include <iterator>

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Log.h"
#include "game/progression/Ads/RVArea.h"
#include "game/progression/Ads/RVTimerManager.h"
#include "game/progression/Ads/RVTimerSO.h"

const RVTimerSO* Staff::Timer() const {
	const RVArea* area = rvArea.Get();
	return area ? area->rvTimerSO : nullptr;
}

bool Staff::Endless() const {
	const RVTimerSO* timer = Timer();
	return !timer || timer->isInfinite;
}

void Staff::SetAnimation(std::string_view name, bool value) const {
	if (Engine::Animator* a = animator.Get()) a->SetBool(name, value);
}

void Staff::ShowArea(bool shown) const {
	if (RVArea* area = rvArea.Get()) area->GetObject().SetActive(shown);
}

void Staff::Start() {
	if (!active)
		if (auto* owner = fsmOwner.Get()) owner->SetEnabled(false);
	if (remainingTime <= 0.0f) return;
	Activate(remainingTime);
	if (!Endless()) RVTimerManager::Instance().StartTimer(*Timer(), remainingTime);
}

void Staff::Activate() {
	const RVTimerSO* timer = Timer();
	if (!timer) Engine::Log::Error(GetObject().Name() + std::string(NoTimerLine));
	Activate(timer ? timer->time : 0.0f);
}

void Staff::Activate(float time) {
	// A second hire while one runs (or while walking back) starts over rather than running twice.
	StopRoutine(countdown);
	StopRoutine(walkBack);
	active = true;
	SetAnimation("Walk", false);
	SetAnimation("Active", true);
	if (auto* owner = fsmOwner.Get()) owner->SetEnabled(true);
	remainingTime = time;
	if (!Endless()) countdown = StartRoutine(Countdown());
	onActivate.Invoke();
	ShowArea(false);
}

void Staff::Deactivate() {
	StopRoutine(countdown);
	active = false;
	if (auto* owner = fsmOwner.Get()) owner->SetEnabled(false);
	onDeactivate.Invoke();
	if (GetObject().ActiveInHierarchy()) walkBack = StartRoutine(WalkBack());
}

Engine::Routine Staff::Countdown() {
	while (remainingTime > 0.0f) {
		co_await Engine::WaitForSeconds(1.0f);
		remainingTime -= 1.0f;
	}
	Deactivate();
}

Engine::Routine Staff::WalkBack() {
	if (Engine::Transform* idle = idlePoint.Get()) {
		// A worker with no agent walks back by its own moves (the chef's tween): it is waited for
		// all the same, so its zone never shows while it is still on its way.
		Engine::Vec3 goal = idle->Position();
		if (Engine::Nav::NavAgent* agent = navMeshAgent.Get()) {
			agent->SetDestination(goal);
			goal = agent->Destination();
		}
		SetAnimation("Walk", true);
		const Engine::Vec3 facing = idle->EulerAngles();
		while (Engine::Distance(GetTransform().Position(), goal) > ArriveDistance)
			co_await Engine::WaitForSeconds(ArriveCheckSeconds);
		Engine::Tw::DORotate(GetTransform(), facing, TurnSeconds);
		co_await Engine::WaitForSeconds(TurnSeconds);
	}
	SetAnimation("Walk", false);
	SetAnimation("Active", false);
	ShowArea(true);
	onReturnToStart.Invoke();
}

std::string Staff::OnSave() {
	return RecordFromWriter();
}

void Staff::WriteRecord(std::string& out) {
	out.clear();
	fmt::format_to(std::back_inserter(out), "{}", remainingTime);
}

// The bits rather than the value, so -0 and 0 (which print differently) never share a record.
std::optional<uint64_t> Staff::RecordInputs() {
	return std::bit_cast<uint32_t>(remainingTime);
}

void Staff::OnLoad(const std::string& data) {
	float value = 0.0f;
	const auto [end, ec] = std::from_chars(data.data(), data.data() + data.size(), value);
	// A record that is not a number loads as no hire.
	if (ec != std::errc() || end != data.data() + data.size()) value = 0.0f;
	if (value > 0.0f) remainingTime = value;
}
