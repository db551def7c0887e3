#pragma once
// The guests' side of "TrailerPark": the room and need managers, the reception queue with its desk
// and banknote pile, the guest spawner with three guest templates, five trailers (two places, a
// bed and a rug to clean, a locked door each) and the dirt-spot spawner. Everything starts closed;
// the unlock chain's bindings open it (PrisonerCaller.StartCustomerCalling, Room.AddRoomList,
// FSMManager.SetFsmAvailable). Objects are named "ReceptionLine", "PrisonerCaller", "Desk",
// "DeskPile", "Trailer_1".."Trailer_5", "CleanAreaManager".

#include "engine/core/Scene.h"

namespace Content {

void BuildTrailerParkGuests(Engine::SceneBuildContext& ctx);

} // namespace Content
