#pragma once
// The level-end backdrop: a pattern scrolling diagonally behind a panel that opens vertically
// (0.5 s) while its button slides up to height 400; Close folds the panel and drops the button.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/RawImage.h"

class CanvasLevelEnd : public Engine::Component {
public:
	static constexpr float OpenSeconds = 0.5f;

	Engine::Handle<Engine::Transform> panel;
	Engine::Handle<Engine::Transform> button;
	float scrollSpeed = 0.5f;
	Engine::Handle<Engine::Ui::RawImage> image;

	void Open();
	void Close();

protected:
	void OnEnable() override { Open(); }
	void Update(float deltaTime) override;
};
