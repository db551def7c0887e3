#pragma once
// A pooled "+$" pop-up over the world: fades in while rising, fades out and returns itself to
// MoneyPopper's text pool. Bound by scenes; no code calls it.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class CanvasMoney : public Engine::Component {
public:
	static constexpr float FadeSeconds = 0.125f;
	static constexpr float RiseSeconds = 0.5f;
	static constexpr float RiseHeight = 0.4f; // world units

	Engine::Handle<Engine::Ui::CanvasGroup> group;  // taken from its own object when created
	Engine::Handle<Engine::Ui::RectTransform> rect; // kept for scene data; not used
	Engine::Handle<Engine::Ui::Text> text;
	float moneyAmount = 0.0f; // kept for scene data; not used

	void OnGainedMoney(float income);

protected:
	void Awake() override;
};
