#pragma once
// A Storage with a total capacity: the player's bag, counts only. Only fullness is tested on a put,
// so a put of several items into a bag with one free place succeeds and runs past `capacity`.

#include <string_view>

#include "game/world/StorageSystem/Storage.h"

class Backpack : public Storage {
public:
	static constexpr std::string_view FullLine = "Backpack is full";
	static constexpr std::string_view EmptyLine = "Backpack is empty";

	int capacity = 10; // inspector: total items; the player's stack follows its capacity upgrade

	bool Put(const ResourceSO* resource, int amount) override; // full: "Backpack is full", false
	int Get(const ResourceSO* resource, int amount) override;  // empty: "Backpack is empty", 0

	int GetTotalAmount() const { return Total(); }
	bool HasItem() const { return Total() > 0; }
	bool HasSpace() const { return capacity - Total() > 0; }
	int GetFreeSpace() const { return capacity - Total(); }
	bool IsFull() const { return Total() >= capacity; }
};
