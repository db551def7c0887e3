#pragma once
// "LEVEL n" for the player level: drawn at the first frame and again on each plain "OnLevelUp".
// Without a label of its own or on its object it does nothing.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

class LevelText : public Engine::Component {
public:
	static constexpr std::string_view OnLevelUp = "OnLevelUp"; // no payload
	static constexpr std::string_view Prefix = "LEVEL ";

	Engine::Handle<Engine::Ui::Text> textField; // inspector; empty: the object's own label

protected:
	void Start() override;
	void OnEnable() override;
	void OnDisable() override;

private:
	void LevelUp();
	void Show();
};
