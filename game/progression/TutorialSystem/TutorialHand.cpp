/*
 * Places the hand, then runs an endless sequence that swaps its sprite between two fingers. The
 * three click methods share TapLoop, while the drag builds its own sequence. All of them store it
 * in seq and kill the previous one first, so two animations never drive the hand together.
 */
#include "game/progression/TutorialSystem/TutorialHand.h"

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

void TutorialHand::OnEnable() {
	if (auto* own = GetComponent<Ui::Image>()) handImage = HandleOf(*own);
}

void TutorialHand::OnDestroy() {
	seq.Kill();
}

std::string TutorialHand::Finger(size_t index) const {
	return index < fingerSprites.size() ? fingerSprites[index] : std::string();
}

void TutorialHand::SetSprite(const std::string& sprite) {
	if (Ui::Image* image = handImage.Get()) image->sprite = sprite;
}

void TutorialHand::ClickAnimation(Vec3 localPos) {
	GetTransform().SetLocalPosition(localPos);
	TapLoop();
}

void TutorialHand::ClickAnimationPos(Vec3 pos) {
	GetTransform().SetPosition(pos);
	TapLoop();
}

// Without a main camera the hand stays put and a running loop goes on unchanged. The screen
// point's depth is dropped by setting z to 0.
void TutorialHand::ClickAnimation3D(Vec3 worldPos) {
	Camera* camera = Camera::Main();
	if (!camera) return;
	const Vec3 screen = camera->WorldToScreenPoint(worldPos);
	GetTransform().SetPosition({screen.x, screen.y, 0});
	TapLoop();
}

Tw::Fn TutorialHand::FingerCall(size_t finger) {
	return [self = HandleOf(*this), finger] {
		if (TutorialHand* h = self.Get()) h->SetSprite(h->Finger(finger));
	};
}

// One cycle lasts 0.4 s: pressed after 0.2 s, lifted after another 0.2 s.
void TutorialHand::TapLoop() {
	seq.Kill();
	seq = Tw::NewSequence();
	seq.AppendInterval(TapSeconds)
	    .AppendCallback(FingerCall(1))
	    .AppendInterval(TapSeconds)
	    .AppendCallback(FingerCall(0));
	seq.SetLoops(-1).SetUpdate(true).SetLink(GetObject());
}

void TutorialHand::DragAnimation(Vec3 from, Vec3 to) {
	GetTransform().SetPosition(from);
	seq.Kill();
	seq = Tw::NewSequence();
	Handle<TutorialHand> self = HandleOf(*this);
	// The previous loop left the hand at `to`, so each one starts by putting it back. A cycle
	// takes 0.2 + 0.5 + 0.2 + 0.25 = 1.15 s.
	seq.AppendCallback([self, from] {
		if (TutorialHand* h = self.Get()) h->GetTransform().SetPosition(from);
	});
	seq.AppendInterval(TapSeconds).AppendCallback(FingerCall(1));
	seq.Append(Tw::DOMove(GetTransform(), to, DragSeconds));
	seq.AppendInterval(TapSeconds).AppendCallback(FingerCall(0)).AppendInterval(DragRestSeconds);
	seq.SetLoops(-1).SetUpdate(true).SetLink(GetObject());
}
