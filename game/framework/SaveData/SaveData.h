#pragma once
// The one facade over the preference store for everything kept between launches: currencies, the
// saved level and attempts, the tutorial and first-launch flags, upgrade levels, settings, equipped
// store items and per-item counters. Every property reads or writes the store at once: no cache, no
// load or save step. The currency setters announce each change on the bus, which is how the HUD,
// the upgrade buttons and the unlock areas learn about money. Booleans are stored as 0 or 1; any
// non-zero integer reads as true. A stored value of the wrong kind or a damaged row reads as the
// property's default (the store logs it), except the tutorial flag, which then reads as finished.

#include <string>
#include <string_view>

#include "game/framework/Singleton/SingletonBehaviour.h"
#include "game/framework/StoreSystem/StoreItemType.h"

class SaveData : public TamrokGame::Singleton::SingletonBehaviour<SaveData> {
public:
	static constexpr std::string_view MoneyKey = "money";
	static constexpr std::string_view GemKey = "Gem";
	static constexpr std::string_view ExperienceKey = "Experience";
	static constexpr std::string_view GoldenButtonKey = "GoldenButton";
	static constexpr std::string_view FuelKey = "Fuel";
	static constexpr std::string_view CurrentLevelKey = "CurrentLevel";
	static constexpr std::string_view AttemptCountKey = "AttemptCount";
	static constexpr std::string_view TutorialKey = "Tutorial";
	static constexpr std::string_view FirstLaunchKey = "FirstLaunch";
	static constexpr std::string_view DayKey = "Day";
	static constexpr std::string_view AdFrequencyKey = "AdFrequency";
	static constexpr std::string_view EquippedItemsKey = "EquippedItems";
	static constexpr std::string_view WATCHED_ADS_KEY = "WatchedAdsFor_";
	static constexpr std::string_view TutorialPrefix = "Tutorial_";
	static constexpr std::string_view NoItem = "None";

	// Bus events raised by the counter setters.
	static constexpr std::string_view OnMoneyChanged = "OnMoneyChanged";               // float
	static constexpr std::string_view OnGemChanged = "OnGemChanged";                   // int
	static constexpr std::string_view OnExperienceChanged = "OnExperienceChanged";     // int
	static constexpr std::string_view OnGoldenButtonChanged = "OnGoldenButtonChanged"; // int
	static constexpr std::string_view OnFuelChanged = "OnFuelChanged";                 // int

	// Money is a float that never goes below 0: a value at or below 0 is stored as 0.
	static float Money();
	static void SetMoney(float value);
	static void AddMoney(int amount);
	static int Gem();
	static void SetGem(int value); // stored as given, negative included
	static int Experience();
	static void SetExperience(int value);
	static int GoldenButton();
	static void SetGoldenButton(int value);
	static int Fuel();
	static void SetFuel(int value);

	static int CurrentLevel(); // 1 when missing
	static void SetCurrentLevel(int value);
	static int AttemptCount(); // 1 when missing
	static void SetAttemptCount(int value);
	static bool IsTutorialFinished(); // false when missing, true when present but unreadable
	static void SetIsTutorialFinished(bool value);
	static bool IsFirstLaunch(); // true when missing
	static void SetIsFirstLaunch(bool value);
	static int Day();
	static void SetDay(int value);
	static int AdFrequency();
	static void SetAdFrequency(int value);

	static bool HasKey(std::string_view key);
	static int GetUpgradeLevel(std::string_view key); // 1 when missing
	static void SetUpgradeLevel(std::string_view key, int level);
	static int GetSettingState(std::string_view key); // 1 when missing
	static void SetSettingState(std::string_view key, int state);
	static int GetInt(std::string_view key); // 0 when missing
	static void SetInt(std::string_view key, int value);
	static bool GetBool(std::string_view key); // false when missing
	static void SetBool(std::string_view key, bool value);
	static float GetFloat(std::string_view key); // 0 when missing
	static void SetFloat(std::string_view key, float value);
	static bool GetTutorialFinish(std::string_view key);
	static void SetTutorialFinish(std::string_view key, bool value);

	static void EquipItem(TamrokGame::StoreSystem::StoreItemType type, std::string_view key);
	static std::string GetEquippedItem(TamrokGame::StoreSystem::StoreItemType type); // "None" when missing
	static std::string GetDefaultEquippedItems() { return std::string(NoItem); }
	static int WatchedAdsFor(std::string_view key); // 0 for an empty or unknown key
	static void IncrementWatchedAdsFor(std::string_view key, int value);
};
