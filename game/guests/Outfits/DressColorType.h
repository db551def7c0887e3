#pragma once
// The colour slots of a character's outfit; the value is the slot's index in DressChanger::dressColors.

enum class DressColorType {
	body = 0,
	hoodie = 1,
	pants = 2,
	shortt = 3,
	tshirt = 4,
	skirt = 5,
	hair = 6,
	shoes = 7
};
