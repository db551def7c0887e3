/*
 * Answers screen queries from the current Runtime, with overrides set on its UiSystem taking
 * precedence over SDL's density and the full-screen safe area.
 */
#include "engine/ui/Screen.h"

#include <SDL.h>

#include "engine/core/Runtime.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

int Screen::Width() {
	return Runtime::Current().ScreenWidth();
}
int Screen::Height() {
	return Runtime::Current().ScreenHeight();
}

float Screen::Dpi() {
	Runtime& rt = Runtime::Current();
	if (const auto& over = rt.Get<Ui::UiSystem>().dpiOverride) return *over;
	float diagonal = 0;
	// SDL is asked only on the real backend with video started; a failed call or a density of 0
	// falls through to DefaultDpi.
	if (rt.Options().backend == Backend::Real && SDL_WasInit(SDL_INIT_VIDEO) &&
	    SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) == 0 && diagonal > 0)
		return diagonal;
	return DefaultDpi;
}

Ui::Rect Screen::SafeArea() {
	Runtime& rt = Runtime::Current();
	if (const auto& over = rt.Get<Ui::UiSystem>().safeAreaOverride) return *over;
	return {0, 0, static_cast<float>(rt.ScreenWidth()), static_cast<float>(rt.ScreenHeight())};
}

} // namespace Engine
