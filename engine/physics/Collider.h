#pragma once
// The base of every collider: a solid or trigger volume on an object. Colliders take part in physics
// while active and enabled: they join the runtime's PhysicsSystem in OnEnable and leave it in
// OnDisable or at the moment they are destroyed, dropping their overlaps without Exit events.

#include <array>
#include <cstdint>
#include <cstring>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class Rigidbody;
struct WorldShape;

class Collider : public Component {
public:
	bool isTrigger = false; // inspector: reports overlaps instead of blocking bodies

	// Axis-aligned world box around the collider as its transform stands now; empty at the
	// transform's position when the shape is degenerate.
	Bounds WorldBounds() const;
	// The enabled Rigidbody on this object or its nearest ancestor that has one; null for static.
	Rigidbody* AttachedRigidbody() const;

	// Places the shape in the world from the current transform; false (and out.degenerate) when it
	// can overlap nothing (a zero scale axis, no mesh).
	bool BuildWorldShape(WorldShape& out) const;

protected:
	// Everything the kind-specific part of the world shape is built from, bit for bit: with the
	// same inputs and an unchanged world transform, a shape built earlier still holds.
	struct ShapeInputs {
		std::array<uint64_t, 4> values{}; // the collider's parameters as stored, compared a word at a time
		const void* source = nullptr;     // what the shape points into (a mesh collider's hull)
		uint64_t revision = 0;            // how often that source was rebuilt
		// Word by word: physics asks this of every collider each step and query, and a memcmp call
		// costs more than the compares.
		bool operator==(const ShapeInputs& o) const {
			return values[0] == o.values[0] && values[1] == o.values[1] && values[2] == o.values[2] &&
			       values[3] == o.values[3] && source == o.source && revision == o.revision;
		}

		// The fields' bytes one after another (floats, ints and Vec3s, which hold no padding).
		template <class... Field> static ShapeInputs Of(const Field&... fields) {
			static_assert((sizeof(Field) + ...) <= sizeof(values));
			ShapeInputs inputs;
			auto* at = reinterpret_cast<unsigned char*>(inputs.values.data());
			((std::memcpy(at, &fields, sizeof(Field)), at += sizeof(Field)), ...);
			return inputs;
		}
	};
	virtual ShapeInputs Inputs() const = 0;
	// For a kind whose Inputs are its fields `first` to `last` as they lie, back to back: physics
	// then compares them in place, without the call. Ignored unless they fill whole words and
	// `packedBytes`, the sum of their sizes, says there is no gap between them.
	template <class First, class Last>
	void ComparesInPlace(const First& first, const Last& last, size_t packedBytes) {
		const auto* from = reinterpret_cast<const unsigned char*>(&first);
		const auto bytes =
		    static_cast<size_t>(reinterpret_cast<const unsigned char*>(&last) + sizeof(Last) - from);
		if (bytes != packedBytes || bytes % sizeof(uint64_t) != 0 || bytes > sizeof(ShapeInputs::values))
			return;
		fieldsAt = from;
		fieldWords = static_cast<uint8_t>(bytes / sizeof(uint64_t));
	}

	void OnEnable() override;
	void OnDisable() override;
	void OnDestroy() override;
	// Fills the kind-specific part of `out`, whose transform is already set.
	virtual bool BuildShape(WorldShape& out) const = 0;

private:
	friend class PhysicsSystem;
	// Whether Inputs() would give `kept`. Inline: physics asks it of every collider each step and
	// query, and most kinds answer without a call.
	bool InputsAre(const ShapeInputs& kept) const {
		if (fieldWords == 0) return kept == Inputs();
		for (size_t w = 0; w < fieldWords; ++w) {
			uint64_t word;
			std::memcpy(&word, fieldsAt + w * sizeof(word), sizeof(word));
			if (word != kept.values[w]) return false;
		}
		return true; // the rest of `kept` is the zeros Inputs leaves there
	}

	bool registered = false;                 // in the physics system's registry
	const unsigned char* fieldsAt = nullptr; // see ComparesInPlace
	uint8_t fieldWords = 0;
};

} // namespace Engine
