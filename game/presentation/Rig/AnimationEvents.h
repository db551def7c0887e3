#pragma once
// Relays a character animation's "OnRevived" event (back on its feet after a fall) to whatever the
// scene bound to `onRevived`.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class AnimationEvents : public Engine::Component {
public:
	static constexpr std::string_view OnRevivedMessage = "OnRevived";

	Engine::Event<> onRevived;

	void OnRevived() { onRevived.Invoke(); }

	ENGINE_MESSAGES(Engine::Component, ENGINE_MSG(OnRevivedMessage, &AnimationEvents::OnRevived))
};
