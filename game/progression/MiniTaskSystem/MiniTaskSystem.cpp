#include "game/progression/MiniTaskSystem/MiniTaskSystem.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Log.h"
#include "game/framework/MoneySpawner.h"
#include "game/framework/SaveData/SaveData.h"
#include "game/progression/MiniTaskSystem/MiniTaskSO.h"
#include "game/progression/MiniTaskSystem/MiniTaskUI.h"

using Engine::Log::Error;
using Engine::Log::Info;

namespace {
int Size(const std::vector<MiniTask>& list) {
	return static_cast<int>(list.size());
}
} // namespace

MiniTaskUI* MiniTaskSystem::Ui() const {
	return miniTaskUI.Get();
}

MiniTask* MiniTaskSystem::ActiveMiniTask() {
	if (!activeMiniTask) return nullptr;
	auto& list = activeMiniTask->list == List::Main ? miniTasks : repeatables;
	return activeMiniTask->position < list.size() ? &list[activeMiniTask->position] : nullptr;
}

void MiniTaskSystem::SetActive(List list, int position) {
	const auto& entries = list == List::Main ? miniTasks : repeatables;
	if (position < 0 || position >= Size(entries)) {
		activeMiniTask.reset();
		return;
	}
	activeMiniTask = ActiveEntry{list, static_cast<size_t>(position)};
}

// --- start ---------------------------------------------------------------------------------------

// A fresh chain shows its entry at once, without the start event or claim view: the panel starts
// on the task view. The first entry is shown even while its station is still locked (the player is
// about to buy it); one with no station at all would hold the chain, so the repeatables play
// instead. A loaded chain waits for its load routine instead.
void MiniTaskSystem::Start() {
	if (!Ui()) Error(NoUiLine);
	if (miniTasks.empty()) Error(NoTasksLine);
	if (pendingLoadCount) StartLoadRoutine();
	if (!isLoaded) {
		PassSkippedMain();
		// Every main entry skipped, or none at all: the chain would otherwise start on nothing.
		if (index < Size(miniTasks) && miniTasks[static_cast<size_t>(index)].CanOpenChain())
			SetActive(List::Main, index);
		else
			CalculateNext();
		ShowActive();
		if (MiniTask* a = ActiveMiniTask(); a && a->focusOnStart)
			if (auto* ui = Ui()) ui->Focus();
	}
	if (auto* ui = Ui()) ui->disableHand = index > HandHintLastIndex;
}

// --- choosing ------------------------------------------------------------------------------------

// Stops at the end of the list, so a run of skipped entries at the tail never reads past it.
void MiniTaskSystem::PassSkippedMain() {
	while (index < Size(miniTasks) && miniTasks[static_cast<size_t>(index)].IsSkippedNow())
		++index;
}

// Wraps at the end, counting loops, and gives up after a few wraps so a list of nothing but
// skipped entries still plays one of them instead of spinning.
void MiniTaskSystem::PassSkippedRepeatables() {
	int wraps = 0;
	while (wraps < RepeatablePassWraps && repeatables[static_cast<size_t>(repeatableIndex)].IsSkippedNow()) {
		if (++repeatableIndex >= Size(repeatables)) {
			repeatableIndex = 0;
			++repeatableLoop;
			++wraps;
		}
	}
}

void MiniTaskSystem::ChooseRepeatable(bool redrawCount) {
	if (repeatables.empty()) {
		Info(NoRepeatablesLine);
		activeMiniTask.reset();
		return;
	}
	if (repeatableIndex < 0 || repeatableIndex >= Size(repeatables)) repeatableIndex = 0;
	if (redrawCount) PassSkippedRepeatables();
	SetActive(List::Repeatable, repeatableIndex);
	// Once the list has come round, repeatables turn into quick one- or two-step fillers.
	MiniTaskSO* task = repeatables[static_cast<size_t>(repeatableIndex)].miniTaskSO;
	if (redrawCount && repeatableLoop >= 1 && task)
		task->count = Engine::Runtime::Current().Random().Range(1, 3);
}

void MiniTaskSystem::CalculateNext() {
	const int mainCount = Size(miniTasks);
	if (swappedWithRepeatable) {
		const bool mainReady = index < mainCount && (miniTasks[static_cast<size_t>(index)].IsSkippedNow() ||
		                                             !miniTasks[static_cast<size_t>(index)].IsWaiting());
		if (!mainReady) {
			ChooseRepeatable(true);
			return;
		}
		swappedWithRepeatable = false;
	}
	if (index < mainCount) {
		const MiniTask& waiting = miniTasks[static_cast<size_t>(index)];
		if (waiting.IsSkippedNow() || !waiting.IsWaiting()) {
			PassSkippedMain();
			if (index < mainCount) {
				SetActive(List::Main, index);
				return;
			}
			// The tail was all skipped: the used-up list sends the chain to the repeatables.
		}
	}
	swappedWithRepeatable = true;
	ChooseRepeatable(false);
}

// --- moving on -----------------------------------------------------------------------------------

void MiniTaskSystem::Next() {
	if (miniTasks.empty()) {
		Info(NoMoreTasksLine);
		return;
	}
	if (repeatables.empty()) {
		Info(NoRepeatablesLine);
		return;
	}
	if (swappedWithRepeatable) {
		if (++repeatableIndex >= Size(repeatables)) {
			repeatableIndex = 0;
			++repeatableLoop;
		}
	} else if (index < Size(miniTasks)) {
		++index;
	}
	CalculateNext();
	if (auto* ui = Ui()) ui->disableHand = index > HandHintLastIndex;
	if (!ActiveMiniTask()) return;
	ShowActive();
	OnMiniTaskStart.Invoke(index);
	// The entry is looked up again after each event: a listener may have changed the scene.
	if (MiniTask* a = ActiveMiniTask(); a && a->focusOnStart)
		if (auto* ui = Ui()) ui->Focus();
	if (MiniTask* a = ActiveMiniTask()) ShowClaimView(a->isCompleted);
}

void MiniTaskSystem::ShowActive() {
	MiniTask* a = ActiveMiniTask();
	if (!a) return;
	if (auto* ui = Ui()) ui->SetMiniTask(*a);
	a->OnStartEvent.Invoke();
}

void MiniTaskSystem::ShowClaimView(bool claimable) {
	MiniTaskUI* ui = Ui();
	if (!ui) return;
	if (claimable)
		ui->ActivateClaimButton();
	else
		ui->DeactivateClaimButton();
}

// --- counting and claiming -----------------------------------------------------------------------

void MiniTaskSystem::IncreaseStep(const MiniTaskSO& key) {
	IncreaseStep(key.taskName);
}

void MiniTaskSystem::IncreaseStep(std::string_view key) {
	MiniTask* a = ActiveMiniTask();
	if (!a || !a->miniTaskSO || a->miniTaskSO->taskName != key || a->isCompleted) {
		Info(NotFoundLine);
		return;
	}
	MiniTaskSO& task = *a->miniTaskSO;
	++task.currentCount;
	if (auto* ui = Ui()) ui->SetMiniTask(*a);
	if (task.currentCount < task.count) return;
	// The panel keeps the full count on show until its next redraw. Repeatables never complete:
	// they stay claimable and keep counting until claimed.
	task.currentCount = 0;
	if (!swappedWithRepeatable) a->isCompleted = true;
	a->OnCompleteEvent.Invoke();
	OnMiniTaskComplete.Invoke(index);
	Engine::Handle<MiniTaskUI> ui = miniTaskUI;
	Engine::Tw::DelayedCall(ClaimViewDelay, [ui] {
		if (auto* panel = ui.Get()) panel->ActivateClaimButton();
	}).SetTarget(Engine::AnyHandle(ui));
}

void MiniTaskSystem::Claim() {
	MiniTask* a = ActiveMiniTask();
	if (!a || !(a->isCompleted || swappedWithRepeatable)) return;
	if (a->miniTaskSO) SpawnReward(*a->miniTaskSO);
	activeMiniTask.reset();
	Next();
}

void MiniTaskSystem::SpawnReward(const MiniTaskSO& task) {
	Engine::Vec3 source = Ui() ? Ui()->IconPosition() : Engine::Vec3{};
	if (auto* spawner = Engine::FindFirstObjectOfType<IMoneySpawner>()) {
		spawner->Spawn(RewardTokens, static_cast<float>(task.reward), source, RewardScatter, {}, false, 0.0f,
		               true);
		return;
	}
	// No token layer in this scene: pay at once, so a claim never loses its reward.
	SaveData::AddMoney(task.reward);
}

// --- saving --------------------------------------------------------------------------------------

MiniTaskSystemSave MiniTaskSystem::Record() {
	MiniTaskSystemSave record{index, repeatableIndex, repeatableLoop, swappedWithRepeatable, 0};
	if (MiniTask* a = ActiveMiniTask(); a && a->miniTaskSO) {
		record.activeCount = a->miniTaskSO->currentCount;
		// A finished main entry has had its progress reset while it waits for its claim; the full
		// count brings it back claimable after a relaunch instead of starting it over.
		if (a->isCompleted && activeMiniTask->list == List::Main) record.activeCount = a->miniTaskSO->count;
	}
	return record;
}

std::string MiniTaskSystem::OnSave() {
	return Record().Write();
}

// Four numbers of 15 bits and the flag; a number outside that is written afresh every time.
std::optional<uint64_t> MiniTaskSystem::RecordInputs() {
	const MiniTaskSystemSave r = Record();
	constexpr int Limit = 1 << 15;
	uint64_t packed = r.swappedWithRepeatable ? 1 : 0;
	for (int n : {r.index, r.repeatableIndex, r.repeatableLoop, r.activeCount}) {
		if (n < 0 || n >= Limit) return std::nullopt;
		packed = packed << 15 | static_cast<uint64_t>(n);
	}
	return packed;
}

// Indices from an older, longer list are pulled back into range, so a shortened list after an
// update resumes at its end rather than reading past it.
void MiniTaskSystem::OnLoad(const std::string& data) {
	std::optional<MiniTaskSystemSave> record = MiniTaskSystemSave::Parse(data);
	if (!record) {
		Error(std::string(MalformedLine) + data);
		return;
	}
	index = std::clamp(record->index, 0, Size(miniTasks));
	repeatableIndex = record->repeatableIndex >= 0 && record->repeatableIndex < Size(repeatables)
	                      ? record->repeatableIndex
	                      : 0;
	repeatableLoop = std::max(0, record->repeatableLoop);
	swappedWithRepeatable = record->swappedWithRepeatable;
	isLoaded = true;
	pendingLoadCount = std::max(0, record->activeCount);
	if (Object().ActiveInHierarchy()) StartLoadRoutine();
}

// A hidden object cannot run routines; Start picks the load up once the object is shown.
void MiniTaskSystem::StartLoadRoutine() {
	int activeCount = *pendingLoadCount;
	pendingLoadCount.reset();
	StartRoutine(FinishLoad(activeCount));
}

Engine::Routine MiniTaskSystem::FinishLoad(int activeCount) {
	co_await Engine::WaitForSeconds(LoadDelay);
	CalculateNext();
	MiniTask* a = ActiveMiniTask();
	if (!a || !a->miniTaskSO) co_return;
	a->miniTaskSO->currentCount = activeCount;
	if (activeCount == a->miniTaskSO->count && !swappedWithRepeatable) a->isCompleted = true;
	ShowActive();
	if (MiniTask* shown = ActiveMiniTask()) ShowClaimView(shown->isCompleted);
}
