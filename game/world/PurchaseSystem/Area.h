#pragma once
// The base of the floor areas money is paid into (unlock areas, box and refill areas): a price
// still owed that landing notes pay down. Each kind decides in CheckPriceConditions what a change of
// price shows and what happens at zero.
#include "engine/core/Component.h"

class Area : public Engine::Component {
public:
	int price = 0; // money still owed; may go below 0 when the last notes overshoot

	// price += money (nothing calls it), then the kind's check.
	virtual void Add(int money);
	// price −= money, then the kind's check: how a landing note pays.
	virtual void Spend(int money);
	virtual void CheckPriceConditions() {}

	int Price() const { return price; }

protected:
	void Awake() override { _startPrice = price; }

	int _startPrice = 0; // the price at creation; kept for the scene data, read by no kind
};
