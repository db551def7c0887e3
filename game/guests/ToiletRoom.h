#pragma once
// A toilet room: its own guest queue and toilets in priority order. The guest's toilet graph joins
// the queue, reserves the first available toilet, uses it and releases it. The "Toilet" pointer is
// shown while anyone queues; the walls fade while the player stands inside (the player calls
// OpenMaterial and CloseMaterial on entering and leaving the room's "Toilet" zone).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/PlayerSeams.h"

class Line;
class Toilet;

class ToiletRoom : public Engine::Component, public IToiletWalls {
public:
	static constexpr float FadedAlpha = 0.2f;
	static constexpr float FadeSeconds = 0.5f;

	// Inspector, in the scene's order.
	Engine::Handle<Line> line;
	std::vector<Engine::Handle<Toilet>> toilets;                 // priority order
	std::vector<Engine::Handle<Engine::MeshRenderer>> materials; // the walls faded for see-through

	Line* GetLine() const { return line.Get(); }
	Toilet* GetAvailableToilet() const;
	bool HasAvailableToilet() const { return GetAvailableToilet() != nullptr; }
	// The first available toilet, now held by `prisoner`; null when none is free, stocked and clean.
	Toilet* ReserveToilet(Engine::SceneObject& prisoner) const;
	// Frees every toilet this guest holds.
	void ReleaseToilet(const Engine::SceneObject& prisoner) const;
	// Toilets pay through their own piles: any amount pays nothing here.
	void SpawnMoney(float /*amount*/) const {}

	void OnLineUpdated();
	void ToggleUIPointer(bool state) const;
	void OpenMaterial() override { FadeWalls(FadedAlpha); }
	void CloseMaterial() override { FadeWalls(1.0f); }

protected:
	void Start() override;

private:
	void FadeWalls(float alpha) const;
};
