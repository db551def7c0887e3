/*
 * Moves the owed price up or down and runs the kind's CheckPriceConditions after each change.
 */
#include "game/world/PurchaseSystem/Area.h"

void Area::Add(int money) {
	price += money;
	CheckPriceConditions();
}

void Area::Spend(int money) {
	price -= money;
	CheckPriceConditions();
}
