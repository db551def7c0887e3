#include <vector>

#include "content/graphs/Graphs.h"
#include "engine/graph/Actions.h"
#include "engine/graph/GraphBuilder.h"
#include "game/guests/GraphTasks/DOLookAtXZ.h"
#include "game/guests/GraphTasks/WaitRandom.h"
#include "game/guests/GraphTasks/Walk.h"
#include "game/guests/GraphTasks/WanderGuard.h"
#include "game/guests/PoliceSystem/FieldOfView.h"
#include "game/guests/PoliceSystem/Police.h"

namespace Content {

using namespace Engine;
using namespace Engine::Graph;
using namespace Engine::Graph::Tasks;

namespace {
constexpr const char* PostVar = "PatrolPost";       // the post walked to now
constexpr const char* PostIndexVar = "PatrolIndex"; // which entry of the list it is
constexpr const char* PlayerPointVar = "PlayerPoint";
constexpr float Speed = 3.5f;
constexpr int WhiteCone = 0, RedCone = 1;

std::vector<Handle<SceneObject>> Posts(const Blackboard& bb) {
	auto posts = bb.GetValue<std::vector<Handle<SceneObject>>>(std::string(Police::TargetListVar));
	return posts ? *posts : std::vector<Handle<SceneObject>>{};
}

// The next post of the list in turn; false with no posts left.
bool NextPost(Police&, Blackboard& bb) {
	const auto posts = Posts(bb);
	if (posts.empty()) return false;
	const auto current = bb.GetValue<int>(PostIndexVar);
	const int next = current ? (*current + 1) % static_cast<int>(posts.size()) : 0;
	bb.SetValue(PostIndexVar, next);
	bb.SetValue(PostVar, posts[static_cast<size_t>(next)]);
	return true;
}

void ConeColour(Police& police, int colour) {
	if (auto* cone = police.GetObject().GetComponentInChildren<FieldOfView>()) cone->SetFovColor(colour);
}

bool Caught(SceneObject& officer, Blackboard&) {
	const Police* police = officer.GetComponent<Police>();
	return police && police->CheckPlayerStealingAndDistance();
}
} // namespace

// Walk the patrol posts in turn, resting 2-4 s at each; wander near where it stands when there are
// none. Whenever the player is seen stealing, turn to face the player, catch (the cone goes red), stand
// 3 s and go back to the patrol.
GraphAsset BuildPoliceGraph() {
	GraphBuilder b(PoliceGraphName);
	StateRef patrol = b.State("Patrol"), wander = b.State("Wander"), caught = b.State("Catch");
	b.Action<CallOf<Police>>(
	    patrol, [](Police& p, Blackboard&) { ConeColour(p, WhiteCone); }, "SetFovColor");
	b.Action<CallOf<Police>>(patrol, &NextPost, "NextPost");
	b.Action<Walk>(patrol, Var{PostVar}, Speed);
	b.Action<WaitRandom>(patrol, 2.0f, 4.0f);
	b.Transition(patrol, caught, Condition::When(&Caught));
	b.Transition(patrol, wander,
	             Condition::When([](SceneObject&, Blackboard& bb) { return Posts(bb).empty(); }));
	b.Transition(patrol, patrol, Condition::Finished());

	b.Action<WanderGuard>(wander, Speed, 0.1f, 3.0f, 10.0f, true);
	b.Transition(wander, caught, Condition::When(&Caught));

	b.Action<CallOf<Police>>(
	    caught,
	    [](Police& p, Blackboard& bb) {
		    ConeColour(p, RedCone);
		    const auto player = bb.GetValue<Handle<SceneObject>>(std::string(Police::PlayerVar));
		    const SceneObject* target = player ? player->Get() : nullptr;
		    bb.SetValue(PlayerPointVar,
		                target ? target->GetTransform().Position() : p.GetTransform().Position());
	    },
	    "LookAtPlayer");
	b.Action<DOLookAtXZ>(caught, Var{PlayerPointVar}, 0.3f);
	b.Action<CallOf<Police>>(caught, &Police::SmashPlayer, "SmashPlayer");
	b.Action<WaitRandom>(caught, 3.0f, 3.0f);
	b.Transition(caught, patrol, Condition::Finished());
	b.Start(patrol);
	return b.Build();
}

} // namespace Content
