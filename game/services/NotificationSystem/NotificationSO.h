#pragma once
// One local notification of the first-launch schedule: what it shows and when it fires, either at
// its list's time of day (isDayTime) or after its own delay.

#include <string>

namespace Engine {
class AssetReader;
}

namespace TamrokGame::NotificationSystem {

struct NotificationSO {
	int Identifier = 0; // the platform's id: scheduling it again replaces it
	std::string Title;
	std::string Text;
	std::string SmallIcon; // icon names in the application's resources
	std::string LargeIcon;
	bool isDayTime = false;
	int days = 0; // the delay when isDayTime is off
	int hours = 0;
	int minutes = 0;
	int seconds = 0;

	void Read(Engine::AssetReader& reader);
};

} // namespace TamrokGame::NotificationSystem
