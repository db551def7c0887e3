#pragma once
// The day dial: a fill over a 300-unit day and the title and description of the current part of
// the day ("Free Time" between parts).

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class DayPieceSO;

class CanvasDayCircle : public Engine::Component {
public:
	static constexpr float DayLength = 300.0f;
	static constexpr std::string_view FreeTimeTitle = "Free Time";

	const DayPieceSO* currentDayPieceSO = nullptr; // a data asset, alive for the runtime's life
	Engine::Handle<Engine::Ui::Text> titleText;
	Engine::Handle<Engine::Ui::Text> descriptionText;
	Engine::Handle<Engine::Ui::Image> bar;

	void SetBar(float value);
	void SetCycle(const DayPieceSO* dayPieceSO); // null: free time
};
