#pragma once
// A drop shadow under the graphic on the same object: a copy in effectColor moved by
// effectDistance (canvas units, y up, so (1, -1) falls to the lower right). Its alpha is also
// multiplied by the graphic's and the groups' alpha, so a fading label takes its shadow along.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine::Ui {

class Shadow : public Component {
public:
	Color effectColor{0, 0, 0, 0.5f};
	Vec2 effectDistance{1, -1};

	// The offsets the copies are drawn at.
	virtual int CopyCount() const { return 1; }
	virtual Vec2 CopyOffset(int) const { return effectDistance; }
};

} // namespace Engine::Ui
