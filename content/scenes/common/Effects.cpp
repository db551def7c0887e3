#include "content/scenes/common/Effects.h"

#include "content/scenes/common/Stage.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/util/Curve.h"
#include "game/framework/EventAction.h"
#include "game/presentation/Effects/Confetti.h"
#include "game/presentation/Motion/Rotator.h"
#include "game/presentation/Motion/UpDownAnimation.h"
#include "game/world/Player.h"
#include "game/world/PurchaseSystem/PurchaseArea.h"

namespace Content {

using namespace Engine;

namespace {

constexpr Color ConfettiColours[] = {
    {0.95f, 0.3f, 0.35f, 1}, {1.0f, 0.85f, 0.2f, 1}, {0.3f, 0.6f, 1.0f, 1}, {0.4f, 0.9f, 0.45f, 1}};
constexpr Color CoinGold{1.0f, 0.78f, 0.2f, 1};

ParticleSystem& ConfettiBurst(SceneObject& o, Color colour) {
	auto& p = o.AddComponent<ParticleSystem>();
	p.playOnAwake = false;
	p.main.loop = false;
	p.main.duration = 0.3f;
	p.main.startLifetime = 1.4f;
	p.main.startSpeed = 4.5f;
	p.main.startSize = 0.2f;
	p.main.startColor = colour;
	p.main.gravityModifier = 0.5f;
	p.emission.rateOverTime = 0;
	p.emission.bursts = {{0.0f, 24}};
	return p;
}

} // namespace

void BuildConfetti(SceneBuildContext& ctx, Player& player) {
	SceneObject& o = ctx.CreateObject("Confetti", {0, 2.6f, 0}, &player.GetTransform());
	auto& confetti = o.AddComponent<Confetti>();
	int i = 0;
	for (Color colour : ConfettiColours) {
		SceneObject& burst = ctx.CreateObject("Burst" + std::to_string(i++), &o.GetTransform());
		confetti.particles.push_back(HandleOf(ConfettiBurst(burst, colour)));
	}
}

void RaiseConfettiOnPurchase(PurchaseArea& area) {
	auto& raise = area.Object().AddComponent<EventButton>();
	raise.eventName = std::string(Confetti::OnConfetti);
	area.OnPurchaseCompleted.AddPersistent(HandleOf(raise), &EventButton::OnClick);
}

void BuildAreaMarker(SceneBuildContext& ctx, SceneObject& area) {
	SceneObject& marker = ctx.CreateObject("Marker", {0, 2.0f, 0}, &area.GetTransform());
	auto& bob = marker.AddComponent<UpDownAnimation>();
	bob.valuePositionY = 0.3f;
	bob.timeAnimation = 0.7f;
	bob.curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
	SceneObject& spin = ctx.CreateObject("Spin", &marker.GetTransform());
	auto& rotator = spin.AddComponent<Rotator>();
	rotator.speed = 120.0f;
	SceneObject& coin = ctx.CreateObject("Coin", &spin.GetTransform());
	coin.GetTransform().SetLocalRotation(Quat::Euler(90, 0, 0));
	coin.GetTransform().SetLocalScale({0.7f, 0.06f, 0.7f});
	AddPrimitive(coin, PrimitiveType::Cylinder, CoinGold).castShadows = false;
}

} // namespace Content
