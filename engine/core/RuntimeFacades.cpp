/*
 * Free functions that forward to whichever Runtime is current at the time of the call, so game
 * code can create objects, read clocks and draw random numbers without holding a reference to it.
 * No state is kept here.
 */
#include "engine/core/Runtime.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Engine {

// --- free functions --------------------------------------------------------------------------

SceneObject& CreateObject(std::string name, Transform* parent) {
	return Runtime::Current().CreateObject(std::move(name), parent);
}
Handle<SceneObject> Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, Transform* parent) {
	return Runtime::Current().Instantiate(prefab, position, rotation, parent);
}
// Without a pose the root stays where the prefab's builder put it.
Handle<SceneObject> Instantiate(const Prefab& prefab, Transform* parent) {
	return Runtime::Current().Instantiate(prefab, parent);
}
void Destroy(SceneObject& object, float delay) {
	Runtime::Current().Destroy(object, delay);
}
void Destroy(Component& component, float delay) {
	Runtime::Current().Destroy(component, delay);
}
// A handle whose target is gone makes this a no-op, while the reference overloads need an object
// that still exists in memory.
void Destroy(Handle<SceneObject> object, float delay) {
	if (SceneObject* o = object.Get()) Runtime::Current().Destroy(*o, delay);
}
void KeepAcrossLoads(SceneObject& object) {
	Runtime::Current().KeepAcrossLoads(object);
}

// --- facades ---------------------------------------------------------------------------------

namespace Time {
float DeltaTime() {
	return Runtime::Current().DeltaTime();
}
float UnscaledDeltaTime() {
	return Runtime::Current().UnscaledDeltaTime();
}
float FixedDeltaTime() {
	return Runtime::Current().FixedDeltaTime();
}
// Narrowing to float costs precision as the clock grows: from 131072 seconds, about 36 hours,
// neighbouring values lie 1/64 s apart.
float TimeSinceStart() {
	return static_cast<float>(Runtime::Current().ScaledTime());
}
float UnscaledTime() {
	return static_cast<float>(Runtime::Current().UnscaledTime());
}
// Stays a double, so it suits measuring short intervals late in a long session.
double RealtimeSinceStartup() {
	return Runtime::Current().RealTime();
}
float TimeScale() {
	return Runtime::Current().TimeScale();
}
void SetTimeScale(float value) {
	Runtime::Current().SetTimeScale(value);
}
uint64_t FrameCount() {
	return Runtime::Current().FrameCount();
}
} // namespace Time

namespace Random {
void InitState(uint32_t seed) {
	Runtime::Current().Random().InitState(seed);
}
// Two int arguments choose this overload and two floats the next one. A mix such as Range(0, 1.0f)
// is ambiguous and does not compile.
int Range(int min, int maxExclusive) {
	return Runtime::Current().Random().Range(min, maxExclusive);
}
float Range(float min, float maxInclusive) {
	return Runtime::Current().Random().Range(min, maxInclusive);
}
float Value() {
	return Runtime::Current().Random().Value();
}
Vec2 InsideUnitCircle() {
	auto v = Runtime::Current().Random().InsideUnitCircle();
	return {v.x, v.y};
}
Vec3 InsideUnitSphere() {
	auto v = Runtime::Current().Random().InsideUnitSphere();
	return {v.x, v.y, v.z};
}
Vec3 OnUnitSphere() {
	auto v = Runtime::Current().Random().OnUnitSphere();
	return {v.x, v.y, v.z};
}
} // namespace Random

} // namespace Engine
