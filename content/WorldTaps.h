#pragma once
// Lets taps that hit no UI reach the world: the main camera's ray, the first collider hit, and the
// EventTrigger on it (the tutorial's "tap the bed" step).

namespace Content {

void InstallWorldTaps();

} // namespace Content
