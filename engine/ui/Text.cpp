/*
 * Lays out a label by handing its parsed runs to LayoutText with the UiSystem's font, afresh on
 * each call.
 */
#include "engine/ui/Text.h"

#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Engine::Ui {

Vec2 Text::PreferredSize() const {
	// With wrap off, the empty rect's zero width breaks no lines.
	const TextLayout layout = LayoutText(Runtime::Current().Get<UiSystem>().TextFont(), Runs(),
	                                     Rect{0, 0, 0, 0}, TextAlign::UpperLeft, false, lineSpacing);
	return layout.size;
}

TextLayout Text::Layout() const {
	const auto* rect = GetRectTransform();
	return LayoutText(Runtime::Current().Get<UiSystem>().TextFont(), Runs(), rect ? rect->GetRect() : Rect{},
	                  alignment, wrap, lineSpacing);
}

} // namespace Engine::Ui
