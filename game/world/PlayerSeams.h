#pragma once
// What the player calls in stations built later (toilet rooms, car theft, the tutorial arrow, the
// mower, money notes). Those components implement these on their own side, so this library never
// includes theirs; the player finds them by type on the object concerned.

namespace Engine {
class Transform;
}

// The toilet room's walls, faded while the player is inside.
class IToiletWalls {
public:
	virtual ~IToiletWalls() = default;
	virtual void OpenMaterial() = 0;
	virtual void CloseMaterial() = 0;
};

// The car-theft zone the player last entered; told when the police catch the player.
class ICarTheftZone {
public:
	virtual ~ICarTheftZone() = default;
	virtual void PlayerSmashed() = 0;
};

// The arrow that points from the player to a target.
class ITutorialArrow {
public:
	virtual ~ITutorialArrow() = default;
	virtual void SetTarget(Engine::Transform& target) = 0;
};

// The mower's loop, started for each cut blade and stopped when the slow-down ends.
class IMowerSound {
public:
	virtual ~IMowerSound() = default;
	virtual void PlaySound() = 0;
	virtual void StopSound() = 0;
};

// A banknote that can be made uncollectable (the notes a caught player drops).
class ICollectableNote {
public:
	virtual ~ICollectableNote() = default;
	virtual void SetCollectable(bool collectable) = 0;
};
