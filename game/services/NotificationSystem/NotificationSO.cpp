/*
 * Fills one notification from an asset reader: the identifier and title are asked for through
 * Required, while the text, icons, day-time flag and delay parts go through Field.
 */
#include "game/services/NotificationSystem/NotificationSO.h"

#include "engine/data/AssetReader.h"

namespace TamrokGame::NotificationSystem {

void NotificationSO::Read(Engine::AssetReader& reader) {
	reader.Required("Identifier", Identifier);
	reader.Required("Title", Title);
	reader.Field("Text", Text);
	reader.Field("SmallIcon", SmallIcon);
	reader.Field("LargeIcon", LargeIcon);
	reader.Field("isDayTime", isDayTime);
	reader.Field("days", days);
	reader.Field("hours", hours);
	reader.Field("minutes", minutes);
	reader.Field("seconds", seconds);
}

} // namespace TamrokGame::NotificationSystem
