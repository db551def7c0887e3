#pragma once
// The social platform's start-up slot: this build signs in to nothing, so it holds its key only.

#include <string>

#include "engine/core/Component.h"

class SocialInitializer : public Engine::Component {
public:
	std::string key;
};
