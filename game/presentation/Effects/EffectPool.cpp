/*
 * Keeps the pools keyed by prefab name, so two templates with the same name share the pool of
 * whichever came first. Release needs no name: it asks each pool whether it owns the effect.
 */
#include "game/presentation/Effects/EffectPool.h"

#include "engine/core/SceneObject.h"

using namespace Engine;

Handle<SceneObject> EffectPool::Spawn(const Prefab& prefab, Vec3 position, Quat rotation, Transform* parent) {
	auto it = pools.find(prefab.name);
	if (it == pools.end()) it = pools.emplace(prefab.name, ObjectPool(prefab, &GetTransform())).first;
	return it->second.Get(position, rotation, parent);
}

void EffectPool::Release(SceneObject& effect) {
	if (EffectPool* self = TryInstance())
		if (ObjectPool* pool = self->PoolOf(effect)) {
			pool->Release(effect);
			return;
		}
	Destroy(effect);
}

ObjectPool* EffectPool::PoolOf(const SceneObject& effect) {
	for (auto& [name, pool] : pools)
		if (pool.Owns(effect)) return &pool;
	return nullptr;
}

// Uses find rather than operator[], so asking about an unknown name returns 0 and creates no pool.
int EffectPool::FreeCount(const std::string& prefabName) {
	auto it = pools.find(prefabName);
	return it == pools.end() ? 0 : it->second.FreeCount();
}

int EffectPool::TotalCount(const std::string& prefabName) {
	auto it = pools.find(prefabName);
	return it == pools.end() ? 0 : it->second.TotalCount();
}
