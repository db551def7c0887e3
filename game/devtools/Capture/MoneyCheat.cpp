/*
 * Changes the saved balances directly; a negative gem amount lowers the total.
 */
#include "game/devtools/Capture/MoneyCheat.h"

#include "game/framework/SaveData/SaveData.h"

void MoneyCheat::AddMoney(int amount) {
	SaveData::AddMoney(amount);
}

void MoneyCheat::AddGem(int amount) {
	SaveData::SetGem(SaveData::Gem() + amount);
}
