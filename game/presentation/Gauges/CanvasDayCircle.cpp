/*
 * Writes the day's state straight to the widgets, skipping those not set. SetBar takes day units,
 * not a fraction: 75 of 300 fills a quarter.
 */
#include "game/presentation/Gauges/CanvasDayCircle.h"

#include <string>

#include "game/presentation/Gauges/DayPieceSO.h"

using namespace Engine;

void CanvasDayCircle::SetBar(float value) {
	if (Ui::Image* image = bar.Get()) image->SetFillAmount(value / DayLength);
}

void CanvasDayCircle::SetCycle(const DayPieceSO* dayPieceSO) {
	currentDayPieceSO = dayPieceSO;
	if (Ui::Text* title = titleText.Get())
		title->SetText(dayPieceSO ? dayPieceSO->key : std::string(FreeTimeTitle));
	if (Ui::Text* description = descriptionText.Get())
		description->SetText(dayPieceSO ? dayPieceSO->description : std::string());
}
