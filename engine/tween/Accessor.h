#pragma once
// How a generic value tween reads and writes the value it animates: a getter and a setter packed
// into up to four float channels (float, Vec2, Vec3, Color). Modules that add their own shortcuts
// (fades, fills, volumes) go through To<T> with these, setting the tween's target so it dies with
// the object instead of calling into it.

#include <array>
#include <functional>

#include "engine/core/Math.h"

namespace Engine::Tw {

using Channels = std::array<float, 4>;

template <class T> struct ValueTraits;

template <> struct ValueTraits<float> {
	static constexpr int Count = 1;
	static Channels Pack(float v) { return {v, 0, 0, 0}; }
	static float Unpack(const Channels& c) { return c[0]; }
};
template <> struct ValueTraits<Vec2> {
	static constexpr int Count = 2;
	static Channels Pack(Vec2 v) { return {v.x, v.y, 0, 0}; }
	static Vec2 Unpack(const Channels& c) { return {c[0], c[1]}; }
};
template <> struct ValueTraits<Vec3> {
	static constexpr int Count = 3;
	static Channels Pack(Vec3 v) { return {v.x, v.y, v.z, 0}; }
	static Vec3 Unpack(const Channels& c) { return {c[0], c[1], c[2]}; }
};
template <> struct ValueTraits<Color> {
	static constexpr int Count = 4;
	static Channels Pack(Color v) { return {v.r, v.g, v.b, v.a}; }
	static Color Unpack(const Channels& c) { return {c[0], c[1], c[2], c[3]}; }
};

class Accessor {
public:
	virtual ~Accessor() = default;
	virtual bool CanGet() const = 0;
	virtual Channels Get() const = 0;
	virtual void Set(const Channels& value) const = 0;
};

template <class T> class AccessorOf final : public Accessor {
public:
	AccessorOf(std::function<T()> get, std::function<void(T)> set)
	    : get(std::move(get)), set(std::move(set)) {}
	bool CanGet() const override { return static_cast<bool>(get); }
	Channels Get() const override { return ValueTraits<T>::Pack(get()); }
	void Set(const Channels& value) const override {
		if (set) set(ValueTraits<T>::Unpack(value));
	}

private:
	std::function<T()> get;
	std::function<void(T)> set;
};

} // namespace Engine::Tw
