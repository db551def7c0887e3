/*
 * Moves the image with the mouse each frame and swaps its sprite only when the button goes down or
 * up.
 */
#include "game/devtools/Capture/CursorScript.h"

#include "engine/input/Input.h"

void CursorScript::Update(float) {
	Engine::Ui::Image* image = cursor.Get();
	if (!image) return;
	const Engine::Vec2 mouse = Engine::Input::MousePosition();
	image->GetTransform().SetPosition(Engine::Vec3{mouse.x, mouse.y, 0} + Offset);
	if (Engine::Input::GetMouseButtonDown(0))
		image->sprite = onClick;
	else if (Engine::Input::GetMouseButtonUp(0))
		image->sprite = defaultCursor;
}

Engine::Routine CursorScript::OnClick() {
	if (auto* image = cursor.Get()) image->sprite = onClick;
	co_await Engine::WaitForSeconds(0.1f);
	// Looked up again, since the image may have gone during the wait.
	if (auto* image = cursor.Get()) image->sprite = defaultCursor;
}
