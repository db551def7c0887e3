#pragma once
// A world text that rises 1.5 m while it fades out over a second, then goes back to its pool
// (EffectPool) at full opacity and at the spot it rose from, so the next hand-out starts afresh.
// Display only: whoever shows it has already credited what it says.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"

class PopupText : public Engine::Component {
public:
	static constexpr float RiseHeight = 1.5f; // metres
	static constexpr float Seconds = 1.0f;

	Engine::Handle<Engine::Ui::CanvasGroup> canvasGroup; // taken from its own object when not set

	// Writes into the first text label among its children.
	void SetText(const std::string& text);
	bool IsRising() const { return seq.IsActive(); }

protected:
	void Awake() override;
	void OnEnable() override;
	void OnDestroy() override;
	virtual Engine::Tw::Ease RiseEase() const { return Engine::Tw::Ease::OutCubic; }

private:
	Engine::Tw::Sequence seq;
};
