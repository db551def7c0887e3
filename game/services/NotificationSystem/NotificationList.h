#pragma once
// A time of day and the notifications that belong to it: day-time entries fire at that time on
// consecutive days, in list order.

#include <vector>

#include "engine/util/TimeSpan.h"
#include "game/services/NotificationSystem/NotificationSO.h"

namespace TamrokGame::NotificationSystem {

struct NotificationList {
	int hours = 0;
	int minutes = 0;
	int seconds = 0;
	std::vector<NotificationSO> notifications;

	Engine::TimeSpan TimeOfDay() const;
	void Read(Engine::AssetReader& reader);
};

} // namespace TamrokGame::NotificationSystem
