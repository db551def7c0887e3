#pragma once
// The queueing half of a facility need: join the facility's queue, walk to the point it hands out,
// follow every "MoveTo" it sends, and re-ask the point when the queue changes under the guest.

#include <functional>
#include <string>

#include "engine/graph/GraphBuilder.h"

class Line;
namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Content {

// How a need reaches its queue: joining it, and the point it hands the guest (null: none yet).
struct QueueCalls {
	std::function<void(Engine::SceneObject& guest)> join;
	std::function<Engine::Transform*(Engine::SceneObject& guest)> point;
};

// The calls for a queue found by `queue` (null when the facility is not there).
QueueCalls CallsOnLine(std::function<Line*(Engine::SceneObject& guest)> queue);

// Fills `state` (the guest waits there until served): joins the queue on entry and walks.
void QueueSteps(Engine::Graph::GraphBuilder& b, Engine::Graph::StateRef state, std::string lineChanged,
                QueueCalls calls);

} // namespace Content
