/*
 * Maps each saved value to one row of the preference store and goes to the store on every call.
 * Small helpers turn views into key strings, booleans into integers and counter writes into a
 * store write plus an event. The named properties and the generic getters and setters share one
 * key space, so a generic write to a currency's key changes that currency without its event.
 * Composite keys, built from a prefix and a caller's key, keep tutorial steps, equipped items and
 * ad counts apart from the plain ones.
 */
#include "game/framework/SaveData/SaveData.h"

#include "engine/prefs/Prefs.h"
#include "game/framework/EventSystem/EventManager.h"

namespace Prefs = Engine::Prefs;
using TamrokGame::EventSystem::EventManager;

namespace {
std::string Key(std::string_view key) {
	return std::string(key);
}
int ReadInt(std::string_view key, int fallback) {
	return Prefs::GetInt(Key(key), fallback);
}
bool ReadBool(std::string_view key, bool fallback) {
	return Prefs::GetInt(Key(key), fallback ? 1 : 0) != 0;
}
void WriteBool(std::string_view key, bool value) {
	Prefs::SetInt(Key(key), value ? 1 : 0);
}

// The integer counters store the value as given and announce it.
void WriteCounter(std::string_view key, std::string_view event, int value) {
	// Stored before it is announced, so a listener that reads the property back gets the new
	// value.
	Prefs::SetInt(Key(key), value);
	EventManager::TriggerEvent(event, value);
}
} // namespace

float SaveData::Money() {
	return Prefs::GetFloat(Key(MoneyKey), 0.0f);
}

void SaveData::SetMoney(float value) {
	// Written as a negated comparison so that NaN, which fails every ordering test, also becomes
	// 0. The event below carries this clamped value, not the one passed in.
	if (!(value > 0.0f)) value = 0.0f;
	Prefs::SetFloat(Key(MoneyKey), value);
	EventManager::TriggerEvent(OnMoneyChanged, value);
}

void SaveData::AddMoney(int amount) {
	// A negative amount takes money away and stops at zero: 30 with -50 added stores 0.
	SetMoney(Money() + static_cast<float>(amount));
}

int SaveData::Gem() {
	return ReadInt(GemKey, 0);
}
void SaveData::SetGem(int value) {
	WriteCounter(GemKey, OnGemChanged, value);
}
int SaveData::Experience() {
	return ReadInt(ExperienceKey, 0);
}
void SaveData::SetExperience(int value) {
	WriteCounter(ExperienceKey, OnExperienceChanged, value);
}
int SaveData::GoldenButton() {
	return ReadInt(GoldenButtonKey, 0);
}
void SaveData::SetGoldenButton(int value) {
	WriteCounter(GoldenButtonKey, OnGoldenButtonChanged, value);
}
int SaveData::Fuel() {
	return ReadInt(FuelKey, 0);
}
void SaveData::SetFuel(int value) {
	WriteCounter(FuelKey, OnFuelChanged, value);
}

int SaveData::CurrentLevel() {
	return ReadInt(CurrentLevelKey, 1);
}
void SaveData::SetCurrentLevel(int value) {
	Prefs::SetInt(Key(CurrentLevelKey), value);
}
int SaveData::AttemptCount() {
	return ReadInt(AttemptCountKey, 1);
}
void SaveData::SetAttemptCount(int value) {
	Prefs::SetInt(Key(AttemptCountKey), value);
}
// Only finishing the tutorial writes the flag, and an unfinished tutorial starts the money over: a
// flag that is there but cannot be read (logged by the store) counts as finished.
bool SaveData::IsTutorialFinished() {
	// The fallback is whether the key exists: a missing flag falls back to false, while one that
	// is present but unreadable falls back to true.
	return ReadBool(TutorialKey, HasKey(TutorialKey));
}
void SaveData::SetIsTutorialFinished(bool value) {
	WriteBool(TutorialKey, value);
}
bool SaveData::IsFirstLaunch() {
	return ReadBool(FirstLaunchKey, true);
}
void SaveData::SetIsFirstLaunch(bool value) {
	WriteBool(FirstLaunchKey, value);
}
int SaveData::Day() {
	return ReadInt(DayKey, 0);
}
void SaveData::SetDay(int value) {
	Prefs::SetInt(Key(DayKey), value);
}
int SaveData::AdFrequency() {
	return ReadInt(AdFrequencyKey, 0);
}
void SaveData::SetAdFrequency(int value) {
	Prefs::SetInt(Key(AdFrequencyKey), value);
}

bool SaveData::HasKey(std::string_view key) {
	return Prefs::HasKey(Key(key));
}
int SaveData::GetUpgradeLevel(std::string_view key) {
	// The key is used without a prefix, so upgrade, setting and generic keys must differ from one
	// another. Only the default varies: for the same missing key this gives 1 and GetInt gives 0.
	return ReadInt(key, 1);
}
void SaveData::SetUpgradeLevel(std::string_view key, int level) {
	Prefs::SetInt(Key(key), level);
}
int SaveData::GetSettingState(std::string_view key) {
	return ReadInt(key, 1);
}
void SaveData::SetSettingState(std::string_view key, int state) {
	Prefs::SetInt(Key(key), state);
}
int SaveData::GetInt(std::string_view key) {
	return HasKey(key) ? ReadInt(key, 0) : 0;
}
void SaveData::SetInt(std::string_view key, int value) {
	Prefs::SetInt(Key(key), value);
}
bool SaveData::GetBool(std::string_view key) {
	return HasKey(key) && ReadBool(key, false);
}
void SaveData::SetBool(std::string_view key, bool value) {
	WriteBool(key, value);
}
float SaveData::GetFloat(std::string_view key) {
	return HasKey(key) ? Prefs::GetFloat(Key(key), 0.0f) : 0.0f;
}
void SaveData::SetFloat(std::string_view key, float value) {
	Prefs::SetFloat(Key(key), value);
}

bool SaveData::GetTutorialFinish(std::string_view key) {
	// The prefix ends in an underscore, so even an empty key gives "Tutorial_" and cannot touch
	// the main "Tutorial" flag.
	return ReadBool(Key(TutorialPrefix) + Key(key), false);
}
void SaveData::SetTutorialFinish(std::string_view key, bool value) {
	WriteBool(Key(TutorialPrefix) + Key(key), value);
}

static std::string EquippedKey(TamrokGame::StoreSystem::StoreItemType type) {
	// One row per item type, so equipping an item replaces the previous one of that type and
	// leaves the other types alone.
	return Key(SaveData::EquippedItemsKey) + "_" + Key(TamrokGame::StoreSystem::ToString(type));
}

void SaveData::EquipItem(TamrokGame::StoreSystem::StoreItemType type, std::string_view key) {
	Prefs::SetString(EquippedKey(type), Key(key));
}

std::string SaveData::GetEquippedItem(TamrokGame::StoreSystem::StoreItemType type) {
	return Prefs::GetString(EquippedKey(type), Key(NoItem));
}

int SaveData::WatchedAdsFor(std::string_view key) {
	if (key.empty()) return 0;
	return ReadInt(Key(WATCHED_ADS_KEY) + Key(key), 0);
}

void SaveData::IncrementWatchedAdsFor(std::string_view key, int value) {
	// Matches the reader, which reports 0 for an empty key, so no row is written for it.
	if (key.empty()) return;
	// Adds to the stored count and does not replace it: 3 watched with a value of 2 stores 5.
	Prefs::SetInt(Key(WATCHED_ADS_KEY) + Key(key), WatchedAdsFor(key) + value);
}
