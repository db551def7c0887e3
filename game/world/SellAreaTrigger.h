#pragma once
// A selling zone: while the player stands in it, one item every 0.1 s leaves the carried stack and
// hops onto the sell layout, up to the area's capacity per visit. When the player leaves having laid
// something, the zone plays its closing animation, built by AnimationStart then AnimationEnd on one
// sequence; the base adds nothing, so the items simply stay. No items are taken while it plays.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "game/framework/LayoutSystem/LayoutGroup3D.h"
#include "game/world/SellArea.h"

class Resource;

class SellAreaTrigger : public Engine::Component {
public:
	static constexpr float TickSeconds = 0.1f;
	static constexpr float ParentDelay = 0.02f;
	static constexpr float JumpStrength = 4.0f;
	static constexpr float JumpSeconds = 0.5f;

	Engine::Handle<SellArea> sellArea;                                  // inspector
	Engine::Handle<TamrokGame::LayoutSystem::LayoutGroup3D> cashLayout; // the pile the wagon fills

	int Count() const { return count; }
	bool IsAnimating() const { return isAnimating; }

protected:
	void OnTriggerStay(Engine::Collider& other, float stepTime) override;
	void OnTriggerExit(Engine::Collider& other) override;

	// Extension points of the closing sequence: append steps and return it.
	virtual Engine::Tw::Sequence AnimationStart(Engine::Tw::Sequence seq) { return seq; }
	virtual Engine::Tw::Sequence AnimationEnd(Engine::Tw::Sequence seq) { return seq; }

	TamrokGame::LayoutSystem::LayoutGroup3D* SellLayout() const;

	int count = 0;     // items laid this visit
	float time = 0.0f; // step time since the last tick
	bool isAnimating = false;

private:
	void LayItem(Resource& item, TamrokGame::LayoutSystem::LayoutGroup3D& layout);
};
