#pragma once
// The selling zone that pays: when the player leaves, a wagon drives the laid items away, they
// vanish, and after the cooldown the wagon comes back with one note per item and drops the notes one
// by one onto the cash pile. Every item laid on the counter is paid, those still hopping onto it
// when the player left included, since the counter's clearing takes them all.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "game/world/SellAreaTrigger.h"

class WagonTrigger : public SellAreaTrigger {
public:
	static constexpr float DriveSeconds = 1.0f;
	static constexpr float NoteStagger = 0.1f;
	static constexpr float NoteJumpStrength = 2.0f;
	static constexpr float NoteJumpSeconds = 0.5f;

	float cooldown = 3.0f; // seconds between taking the items and bringing the notes
	Engine::Handle<Engine::SceneObject> wagon;
	Engine::Handle<Engine::Transform> wagonSource, wagonTarget;
	Engine::Prefab cashTemplate; // a Cash note

	int CashCount() const { return cashCount; }

protected:
	Engine::Tw::Sequence AnimationStart(Engine::Tw::Sequence seq) override;
	Engine::Tw::Sequence AnimationEnd(Engine::Tw::Sequence seq) override;

private:
	void AppendDrive(Engine::Tw::Sequence& seq, const Engine::Handle<Engine::Transform>& to);
	void TakeItems();
	void BringNotes();
	void DropNotes();

	int cashCount = 0;                                      // notes to bring back
	std::vector<Engine::Handle<Engine::SceneObject>> notes; // brought, not yet dropped
};
