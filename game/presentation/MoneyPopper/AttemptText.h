#pragma once
// `prefix` followed by the saved attempt count, written each time the label is enabled.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

class AttemptText : public Engine::Component {
public:
	std::string prefix;                         // inspector
	Engine::Handle<Engine::Ui::Text> textField; // inspector; empty: the object's own label

protected:
	void OnEnable() override;
};
