#pragma once
// The HUD panel of the mini-task chain: the task view (description, "n/m" count and slider, reward,
// icon) and the claim view, faded between in 0.25 s. A shown claim view claims by itself after 3 s
// unless tapped first. The focus button swings the "MiniTaskCamera" to the task's target for 2 s;
// the pointing hand appears on the bus event "OnIdle" while the task has a target.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "game/progression/MiniTaskSystem/MiniTask.h"

namespace Engine {
class SceneObject;
}
namespace Engine::Ui {
class Text;
class Slider;
class Image;
class CanvasGroup;
class Button;
} // namespace Engine::Ui

class MiniTaskUI : public Engine::Component {
public:
	static constexpr std::string_view OnIdleEvent = "OnIdle";
	static constexpr std::string_view OnIdleExitEvent = "OnIdleExit";
	static constexpr std::string_view FocusCamera = "MiniTaskCamera";
	static constexpr float FadeSeconds = 0.25f;
	static constexpr float FocusSeconds = 2.0f;     // unscaled
	static constexpr float AutoClaimSeconds = 3.0f; // unscaled

	// Inspector.
	Engine::Handle<Engine::Ui::Text> description;
	Engine::Handle<Engine::Ui::Text> count;
	Engine::Handle<Engine::Ui::Slider> countSlider;
	Engine::Handle<Engine::Ui::Text> reward;
	Engine::Handle<Engine::Ui::Image> icon;
	Engine::Handle<Engine::SceneObject> hand;
	Engine::Handle<Engine::Ui::CanvasGroup> taskGroup;
	Engine::Handle<Engine::Ui::CanvasGroup> claimGroup;
	Engine::Handle<Engine::Ui::Button> claimButton;
	Engine::Handle<Engine::Ui::Button> focusButton;
	std::vector<Engine::Handle<Engine::SceneObject>> searchObjects; // shown while the task has a target

	bool disableHand = false; // set by the chain: no hand hint past the early main tasks

	// Shows `entry` (a copy: the panel reads its asset and target, never its flags).
	void SetMiniTask(const MiniTask& entry);
	void Focus();
	void ActivateClaimButton();
	void DeactivateClaimButton();
	void Claim(); // tap or auto-claim
	void ToggleHand(bool state);
	void OnIdle();
	void OnIdleExit();

	bool IsFocused() const { return isFocused; }
	bool IsAutoClaimPending() const { return autoClaimTween.IsActive(); }
	const std::optional<MiniTask>& Shown() const { return miniTask; }
	// Where reward tokens start: the icon's position in screen pixels (the panel's own without one).
	Engine::Vec3 IconPosition() const;

protected:
	void Start() override;
	void OnEnable() override;
	void OnDisable() override;

private:
	void SetClaimView(bool shown);
	void Fade(Engine::Handle<Engine::Ui::CanvasGroup> group, float alpha);
	void ShowSearchObjects(bool shown);

	std::optional<MiniTask> miniTask;
	bool isFocused = false;
	Engine::Tw::Tween autoClaimTween;
};
