#pragma once
// Grows or shrinks an object by a factor of the size it had at its first frame, and back (a
// button or marker pressed in).

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ObjectScaler : public Engine::Component {
public:
	static constexpr float DefaultSeconds = 0.25f;

	Engine::Vec3 initialScale; // the local scale at its first frame

	void Scale(float scale) { Scale(scale, DefaultSeconds); }
	void Scale(float scale, float duration); // to initialScale × scale
	void ResetScale() { ResetScale(DefaultSeconds); }
	void ResetScale(float duration);

protected:
	void Start() override;
};
