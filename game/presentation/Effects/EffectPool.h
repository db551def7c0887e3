#pragma once
// The pools of the short-lived effects ("$" pop-ups, decals, particle bursts): one pool per
// template, made on first use. Effects hand themselves back with Release when they are done, so
// a warm pool allocates nothing per effect.

#include <map>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/pool/ObjectPool.h"
#include "game/framework/Singleton/SingletonBehaviour.h"

class EffectPool : public TamrokGame::Singleton::SingletonBehaviour<EffectPool> {
public:
	// An instance of `prefab` (pooled by its name) at a world pose, under `parent` or the pool root.
	Engine::Handle<Engine::SceneObject> Spawn(const Engine::Prefab& prefab, Engine::Vec3 position,
	                                          Engine::Quat rotation = Engine::Quat::Identity(),
	                                          Engine::Transform* parent = nullptr);
	// Back to the pool that made it; an effect no pool made (placed in a scene) is destroyed.
	static void Release(Engine::SceneObject& effect);

	int FreeCount(const std::string& prefabName); // for tools and tests
	int TotalCount(const std::string& prefabName);

private:
	Engine::ObjectPool* PoolOf(const Engine::SceneObject& effect);

	std::map<std::string, Engine::ObjectPool> pools;
};
