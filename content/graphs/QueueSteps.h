#pragma once
// The queueing half of a facility need: join the facility's queue, walk to the point it hands out,
// follow every "MoveTo" it sends, and re-ask the point when the queue changes under the guest.

#include <functional>
#include <string>

#include "engine/graph/GraphBuilder.h"

class Line;
namespace Engine {
class SceneObject;
}

namespace Content {

// The queue of the facility the guest is heading for; null when it is not there.
using QueueOf = std::function<Line*(Engine::SceneObject& guest)>;

// Fills `state` (the guest waits there until served): joins the queue on entry and walks.
void QueueSteps(Engine::Graph::GraphBuilder& b, Engine::Graph::StateRef state, std::string lineChanged,
                QueueOf queue);

} // namespace Content
