#pragma once
// A grass patch. Its badge fills as blades are cut; when the last goes, the badge settles, the
// patch gives back its spawn spot (if the spawner placed it), counts a "CutGrass" step, and is
// gone. A patch placed by hand is remembered as cut under its key for good; a spawned patch never
// reads nor writes a key, since every spawn at a spot would share one and be refused for ever.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/guests/CleanPreset.h"
#include "game/progression/MiniTaskSystem/MiniTaskStation.h"

namespace Engine {
class Transform;
}
namespace Engine::Ui {
class Image;
}
class GrassCounter;

class GrassPreset : public Engine::Component, public IMiniTaskStation {
public:
	static constexpr std::string_view CutGrassStep = "CutGrass";
	static constexpr float BadgeSeconds = 0.1f;
	static constexpr float BadgeGrowth = 1.5f;

	Engine::Handle<Engine::Transform> interactionCanvas; // the progress badge
	Engine::Handle<Engine::Ui::Image> image;             // fill 0..1
	Engine::Handle<GrassCounter> grassCounter;
	Engine::Vec3 interactionCanvasScale{1.25f, 1.25f, 1.25f};
	int totalGrassCount = 0;
	Engine::Handle<CleanPreset> cleanPreset; // the spawn spot; empty for a hand-placed patch
	bool saveAble = false;                   // not read

	std::string Key() const;
	void OnGrassCountChanged(int left);
	bool SendsMiniTaskStep(std::string_view key) const override { return key == CutGrassStep; }

protected:
	void Start() override;
	void OnTriggerEnter(Engine::Collider& other) override;
	void OnTriggerExit(Engine::Collider& other) override;

private:
	bool IsSpawned() const { return cleanPreset.IsAlive(); }
	void Clean();

	bool cleaning = false;
};

// Scales a patch badge to `scale` over the badge time.
void ScaleBadge(const Engine::Handle<Engine::Transform>& badge, Engine::Vec3 scale);
