#pragma once
// The site's holder of the facilities guests look up: the cafeteria queue and the toilet rooms.
// A guest finds it by type at its first frame. The cafeteria and toilet-room classes come later;
// until then their objects are held as any component on them.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Line;
class Room;

class TrailerPark : public Engine::Component {
public:
	Engine::Handle<Line> cafeteriaLine;
	Engine::Handle<Engine::Component> cafeteria;
	std::vector<Engine::Handle<Engine::Component>> toiletRooms;

	Engine::Component* GetCafeteria() const { return cafeteria.Get(); }
	// The listed toilet room nearest to the room (straight distance) whose object is active in the
	// hierarchy; the first in list order on ties; null when none is active or listed.
	Engine::Component* GetClosestToiletRoom(const Room& room) const;
};
