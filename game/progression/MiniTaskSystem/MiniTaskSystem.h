#pragma once
// The chain of mini-tasks the HUD panel shows one at a time. Tasks come from the ordered main list;
// while the next main entry waits or the main list is used up, the chain plays the repeatable list,
// and returns to the main entry once it can be played. An entry waits while no station sending its
// key stands at its target (see MiniTaskStation.h) or that station is still hidden (an area not
// yet unlocked), so the chain never holds on a task nothing can advance. Gameplay counts steps by
// key (IncreaseStep("GiveFood")); a finished task is claimed through the panel, pays its reward in
// flying money and moves the chain on.
//
// The chain's state is (index, repeatableIndex, repeatableLoop, swappedWithRepeatable) plus the
// progress kept on the task assets. It moves only through Claim/Next and loading; `index` never
// decreases and never passes the main list's length. Saved as one MiniTaskSystemSave record.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/save/ISaveable.h"
#include "game/framework/Singleton/SingletonBehaviour.h"
#include "game/progression/MiniTaskSystem/MiniTask.h"
#include "game/progression/MiniTaskSystem/MiniTaskSystemSave.h"

class MiniTaskUI;

class MiniTaskSystem : public TamrokGame::Singleton::SingletonBehaviour<MiniTaskSystem>,
                       public Engine::ISaveable {
public:
	static constexpr std::string_view NotFoundLine =
	    "<color=#FF0000>MiniTask not found or already completed</color>";
	static constexpr std::string_view NoMoreTasksLine = "No more tasks";
	static constexpr std::string_view NoRepeatablesLine = "No repeatable tasks available";
	static constexpr std::string_view NoUiLine = "MiniTaskUI is not assigned in MiniTaskSystem";
	static constexpr std::string_view NoTasksLine = "No MiniTasks are assigned in MiniTaskSystem";
	static constexpr std::string_view MalformedLine = "Malformed mini-task record: ";
	static constexpr float ClaimViewDelay = 0.25f; // unscaled seconds from the last step to the claim view
	static constexpr float LoadDelay = 1.0f;       // game seconds from a load to the restored entry
	static constexpr int HandHintLastIndex = 12;   // the hand hint is offered for main indexes 0..12
	static constexpr int RewardTokens = 5;
	static constexpr float RewardScatter = 250.0f;
	static constexpr int RepeatablePassWraps = 3; // passes over skipped repeatables give up after this

	// Inspector.
	Engine::Handle<MiniTaskUI> miniTaskUI;
	std::vector<MiniTask> miniTasks;       // main list, in play order
	std::vector<MiniTask> repeatables;     // fallback list, played in a loop
	Engine::Event<int> OnMiniTaskStart;    // the main index, when Next starts an entry
	Engine::Event<int> OnMiniTaskComplete; // the main index, when the active entry finishes (repeatables too)

	// Counting: one step for the active entry when its task name is `key` (exact text); otherwise
	// only the red "not found" line.
	void IncreaseStep(std::string_view key);
	void IncreaseStep(const MiniTaskSO& key);

	// Main entries below the index are done; one completed but not yet claimed is not.
	bool IsCompleted(int taskIndex) const { return taskIndex < index; }

	// Pays and moves on when the active entry is completed, or any time on the repeatables.
	void Claim();
	// Moves the indices one entry on, chooses the next entry and shows it.
	void Next();
	// Chooses the entry in play from the indices (after Next and after a load).
	void CalculateNext();

	std::string OnSave() override;
	// The record's numbers packed, while each fits its share (always, in play).
	std::optional<uint64_t> RecordInputs() override;
	void OnLoad(const std::string& data) override;
	bool OnSaveCondition() override { return true; }

	// The entry in play; null after a claim until the next one is chosen.
	MiniTask* ActiveMiniTask();
	int Index() const { return index; }
	int RepeatableIndex() const { return repeatableIndex; }
	int RepeatableLoop() const { return repeatableLoop; }
	bool SwappedWithRepeatable() const { return swappedWithRepeatable; }
	bool IsLoaded() const { return isLoaded; }

protected:
	void Start() override;

private:
	MiniTaskSystemSave Record();
	enum class List { Main, Repeatable };
	struct ActiveEntry {
		List list;
		size_t position;
	};

	void SetActive(List list, int position);
	void PassSkippedMain();
	void PassSkippedRepeatables();
	void ChooseRepeatable(bool redrawCount);
	void ShowActive();
	void ShowClaimView(bool claimable);
	void SpawnReward(const MiniTaskSO& task);
	void StartLoadRoutine();
	Engine::Routine FinishLoad(int activeCount);
	MiniTaskUI* Ui() const;

	std::optional<ActiveEntry> activeMiniTask;
	int index = 0;
	int repeatableIndex = 0;
	int repeatableLoop = 0; // times the repeatable list has wrapped
	bool swappedWithRepeatable = false;
	bool isLoaded = false;
	std::optional<int> pendingLoadCount; // a load waiting for the object to be shown to run its routine
};
