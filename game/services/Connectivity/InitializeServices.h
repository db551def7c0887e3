#pragma once
// Starts the online services core under an environment name at its first frame. Nothing waits
// for it and it never retries: a failure is only logged, and the game goes on.

#include <string>
#include <string_view>

#include "engine/core/Async.h"
#include "engine/core/Component.h"

class InitializeServices : public Engine::Component {
public:
	static constexpr std::string_view FailureLine = "An error occurred during services initialization: ";

	std::string environment = "production";

protected:
	void Start() override;

private:
	static Engine::Async<> Initialize(std::string environment);
};
