#pragma once
// On a cleaning worker: the objects its graph keeps clean and where it stood at the start.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class CleanableObject;
namespace TamrokGame::UpgradeSystem {
class Upgrade;
}

class Cleaner : public Engine::Component {
public:
	TamrokGame::UpgradeSystem::Upgrade* skillSpeedUpgrade = nullptr; // inspector; not read
	std::vector<Engine::Handle<CleanableObject>> cleanableObjects;   // filled by the scene or the cafeteria

	CleanableObject* GetDirtyObject() const; // the first not clean, in list order; null when none
	Engine::Vec3 StartPosition() const { return _startPosition; }

protected:
	void Start() override;

private:
	Engine::Vec3 _startPosition;
};
