/*
 * Forwards the owner's public calls to its runner, which holds the running state. Calls that
 * change the course of the graph are passed as closures through Command, events go through Post,
 * and Update drives the runner's Tick.
 */
#include "engine/graph/GraphOwner.h"

#include "engine/graph/GraphRunner.h"

namespace Engine::Graph {

GraphOwner::GraphOwner() : runner(std::make_unique<Detail::GraphRunner>(*this)) {}
GraphOwner::~GraphOwner() = default;

void GraphOwner::StartBehaviour() {
	runner->Command([this] { runner->Start(); });
}
void GraphOwner::StopBehaviour() {
	runner->Command([this] { runner->Stop(); });
}
void GraphOwner::PauseBehaviour() {
	runner->Command([this] { runner->Pause(); });
}
void GraphOwner::SwitchGraph(const GraphAsset* next) {
	runner->Command([this, next] { runner->Switch(next); });
}
// The closure owns its copy of the name, so it does not depend on the caller's string.
void GraphOwner::TriggerState(std::string name) {
	runner->Command([this, name = std::move(name)] { runner->Trigger(name); });
}

void GraphOwner::SendEvent(std::string name) {
	Post({std::move(name), {}, {}});
}
void GraphOwner::Post(GraphEvent event) {
	runner->Post(std::move(event));
}

std::string GraphOwner::CurrentStateName() const {
	return runner->CurrentStateName();
}
bool GraphOwner::IsRunning() const {
	return runner->IsRunning();
}
bool GraphOwner::IsPaused() const {
	return runner->IsPaused();
}

void GraphOwner::OnEnable() {
	// No graph yet is normal for an owner whose graph is handed over later through SwitchGraph.
	if (startOnEnable && graph) StartBehaviour();
}
// Disabling stops the graph rather than pausing it, however it was started; enabling starts it
// again only when startOnEnable is set.
void GraphOwner::OnDisable() {
	StopBehaviour();
}
void GraphOwner::Update(float deltaTime) {
	runner->Tick(deltaTime);
}

} // namespace Engine::Graph
