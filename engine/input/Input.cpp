/*
 * Gathers input into pending state and publishes it once per input phase, so queries between
 * phases see one steady snapshot. Input() first keeps the last keys and buttons, then lets PollSdl
 * add waiting SDL events when the real backend is on, then copies pending over current. The
 * setters write to the same pending state, so injected and polled input take one path. Press
 * claims stand apart: they are callbacks that PressTaken asks on demand.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>

#include "engine/util/Log.h"

namespace Engine {

namespace {
constexpr float StickDeadZone = 0.2f;

// Scancodes name physical key positions, so W, A, S and D keep their places on other keyboard
// layouts.
Key FromScancode(SDL_Scancode code) {
	switch (code) {
	case SDL_SCANCODE_W:
		return Key::W;
	case SDL_SCANCODE_A:
		return Key::A;
	case SDL_SCANCODE_S:
		return Key::S;
	case SDL_SCANCODE_D:
		return Key::D;
	case SDL_SCANCODE_UP:
		return Key::Up;
	case SDL_SCANCODE_DOWN:
		return Key::Down;
	case SDL_SCANCODE_LEFT:
		return Key::Left;
	case SDL_SCANCODE_RIGHT:
		return Key::Right;
	case SDL_SCANCODE_SPACE:
		return Key::Space;
	case SDL_SCANCODE_RETURN:
		return Key::Return;
	case SDL_SCANCODE_ESCAPE:
		return Key::Escape;
	case SDL_SCANCODE_TAB:
		return Key::Tab;
	case SDL_SCANCODE_F1:
		return Key::F1;
	case SDL_SCANCODE_F2:
		return Key::F2;
	case SDL_SCANCODE_M:
		return Key::M;
	case SDL_SCANCODE_R:
		return Key::R;
	case SDL_SCANCODE_P:
		return Key::P;
	case SDL_SCANCODE_C:
		return Key::C;
	case SDL_SCANCODE_E:
		return Key::E;
	case SDL_SCANCODE_O:
		return Key::O;
	case SDL_SCANCODE_Q:
		return Key::Q;
	case SDL_SCANCODE_Z:
		return Key::Z;
	case SDL_SCANCODE_F3:
		return Key::F3;
	case SDL_SCANCODE_Y:
		return Key::Y;
	default:
		return Key::None;
	}
}
} // namespace

InputSystem::InputSystem() {
	order = -100;
	// Tested only here, so SDL video must be initialised before this system is built for events to
	// be polled.
	real = Runtime::Current().Options().backend == Backend::Real && SDL_WasInit(SDL_INIT_VIDEO);
}

// Holds one entry per finger id: a second call before the next input phase replaces the first.
void InputSystem::SetTouch(int id, TouchPhase phase, Vec2 position) {
	auto it = std::find_if(pendingTouches.begin(), pendingTouches.end(),
	                       [id](const Touch& t) { return t.fingerId == id; });
	if (it == pendingTouches.end())
		pendingTouches.push_back({id, position, phase});
	else
		*it = {id, position, phase};
}

int InputSystem::AddPressClaim(PressClaim claim) {
	claims.emplace_back(++lastClaimId, std::move(claim));
	return lastClaimId;
}

void InputSystem::RemovePressClaim(int id) {
	std::erase_if(claims, [id](const auto& c) { return c.first == id; });
}

bool InputSystem::PressTaken(Vec2 p) const {
	// An unset std::function throws when called, so it is tested first.
	if (pointerOverUi && pointerOverUi(p)) return true;
	return std::any_of(claims.begin(), claims.end(), [p](const auto& c) { return c.second(p); });
}

void InputSystem::Input() {
	// Must come before the copies from pending below, or the down and up queries would find no
	// difference between frames.
	previousKeys = keys;
	previousButtons = buttons;
	if (real) PollSdl();
	keys = pendingKeys;
	buttons = pendingButtons;
	mouse = pendingMouse;
	touches = pendingTouches;
	// What this frame saw ages: ended touches go, the rest stay still until they move again.
	std::erase_if(pendingTouches, [](const Touch& t) {
		return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
	});
	for (Touch& t : pendingTouches)
		if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved) t.phase = TouchPhase::Stationary;
	Vec2 s = pendingStick;
	float m = s.Magnitude();
	// No rescaling past the dead zone: (0.1, 0.1) has length 0.14 and reads as zero, (0.5, 0)
	// passes unchanged, and (1, 1) is cut to about (0.71, 0.71).
	stick = m < StickDeadZone ? Vec2{} : (m > 1 ? s / m : s);
}

void InputSystem::PollSdl() {
	Runtime& rt = Runtime::Current();
	int height = rt.ScreenHeight();
	SDL_Event e;
	while (SDL_PollEvent(&e)) {
		switch (e.type) {
		case SDL_QUIT:
			rt.Quit();
			break;
		case SDL_KEYDOWN:
		case SDL_KEYUP: {
			Key k = FromScancode(e.key.keysym.scancode);
			if (k != Key::None) pendingKeys[Index(k)] = e.type == SDL_KEYDOWN;
			break;
		}
		case SDL_MOUSEMOTION:
			// SDL counts y down from the top, the engine up from the bottom: at height 600, y 100
			// becomes 500.
			pendingMouse = {static_cast<float>(e.motion.x), static_cast<float>(height - e.motion.y)};
			break;
		case SDL_MOUSEBUTTONDOWN:
		case SDL_MOUSEBUTTONUP: {
			// Every button other than left and right shares slot 2, which keeps the index inside
			// the array.
			int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
			pendingButtons[b] = e.type == SDL_MOUSEBUTTONDOWN;
			pendingMouse = {static_cast<float>(e.button.x), static_cast<float>(height - e.button.y)};
			break;
		}
		case SDL_FINGERDOWN:
		case SDL_FINGERMOTION:
		case SDL_FINGERUP: {
			// SDL gives finger positions as fractions of the window, so they are scaled to pixels
			// as well as flipped.
			Vec2 p{e.tfinger.x * rt.ScreenWidth(), (1.0f - e.tfinger.y) * height};
			TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
			                   : e.type == SDL_FINGERUP ? TouchPhase::Ended
			                                            : TouchPhase::Moved;
			SetTouch(static_cast<int>(e.tfinger.fingerId), phase, p);
			break;
		}
		case SDL_CONTROLLERDEVICEADDED:
			// The first controller opened is kept; later ones are ignored.
			if (!gamepad) gamepad = SDL_GameControllerOpen(e.cdevice.which);
			break;
		case SDL_CONTROLLERAXISMOTION: {
			auto* pad = static_cast<SDL_GameController*>(gamepad);
			if (!pad) break;
			float x = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX) / 32767.0f;
			// SDL's stick y grows downwards, hence the minus. Raw -32768 gives slightly more than
			// 1, which Input() trims.
			float y = -SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY) / 32767.0f;
			pendingStick = {x, y};
			break;
		}
		case SDL_WINDOWEVENT:
			if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
				rt.SetScreenSize(e.window.data1, e.window.data2);
			else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
			         e.window.event == SDL_WINDOWEVENT_MINIMIZED)
				rt.ApplicationPause(true);
			else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
			         e.window.event == SDL_WINDOWEVENT_RESTORED)
				rt.ApplicationPause(false);
			break;
		default:
			break;
		}
	}
}

namespace Input {
InputSystem& System() {
	return Runtime::Current().Get<InputSystem>();
}
} // namespace Input

} // namespace Engine
