/*
 * Keeps named parameters as a kind and a float, and runs the clock of the current state. The
 * setters only store values and note that a trigger may be waiting. Advance, run by the animation
 * system after the game's own updates, does the rest in a fixed order: triggers, transition,
 * clock, then event messages. Sending comes last because a handler may call back into this object
 * and change its state.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/SceneObject.h"

namespace Engine {

void Animator::Awake() {
	AnimationSystem::Current().Register(*this);
}

// Only a miss builds a string and inserts. Map entries do not move, so the returned reference
// outlives later insertions. Because reading an unknown name creates it, the getters cannot be
// const.
Animator::Parameter& Animator::Param(std::string_view name, Kind kindIfNew) {
	auto it = parameters.find(name);
	if (it == parameters.end()) it = parameters.emplace(std::string(name), Parameter{kindIfNew, 0.0f}).first;
	return it->second;
}

void Animator::Set(std::string_view name, Kind kind, float value) {
	Parameter& p = Param(name, kind);
	p.kind = kind;
	p.value = value;
	// ResetTrigger leaves the flag up; the next update then walks the parameters once and finds
	// the value at 0.
	if (kind == Kind::Trigger && value != 0.0f) triggerSet = true;
}

void Animator::SetBool(std::string_view name, bool value) {
	Set(name, Kind::Bool, value ? 1.0f : 0.0f);
}
void Animator::SetFloat(std::string_view name, float value) {
	Set(name, Kind::Float, value);
}
void Animator::SetInteger(std::string_view name, int value) {
	Set(name, Kind::Integer, static_cast<float>(value));
}
void Animator::SetTrigger(std::string_view name) {
	Set(name, Kind::Trigger, 1.0f);
}
void Animator::ResetTrigger(std::string_view name) {
	Set(name, Kind::Trigger, 0.0f);
}

bool Animator::GetBool(std::string_view name) {
	return Param(name, Kind::Bool).value != 0.0f;
}
float Animator::GetFloat(std::string_view name) {
	return Param(name, Kind::Float).value;
}
int Animator::GetInteger(std::string_view name) {
	// A value stored as a float is rounded, halves away from zero: 2.5 reads as 3.
	return static_cast<int>(std::lround(Param(name, Kind::Integer).value));
}
bool Animator::HasParameter(std::string_view name) const {
	return parameters.find(name) != parameters.end();
}
bool Animator::WasTriggered(std::string_view name) const {
	return lastTriggered.find(name) != lastTriggered.end();
}

void Animator::AddState(std::string name, float length, bool loop) {
	states[std::move(name)] = {std::max(length, 0.0f), loop};
	// The state redefined here may be the current one, so its cached length and loop must be read
	// again.
	shapeKnown = false;
}

void Animator::AddTransition(std::string trigger, std::string toState) {
	transitions.push_back({std::move(trigger), std::move(toState)});
}

void Animator::Play(std::string_view name) {
	state = std::string(name);
	shapeKnown = false;
	stateTime = 0.0f;
	justEntered = true;
}

void Animator::AddEvent(std::string_view onState, float time, std::string method) {
	events.push_back({std::string(onState), std::max(time, 0.0f), std::move(method)});
	std::stable_sort(events.begin(), events.end(),
	                 [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

void Animator::ConsumeTriggers() {
	// Runs even with nothing pending, so that WasTriggered turns false one update after the
	// trigger was consumed.
	lastTriggered.clear();
	triggerSet = false;
	for (auto& [name, p] : parameters) {
		if (p.kind != Kind::Trigger || p.value == 0.0f) continue;
		p.value = 0.0f;
		lastTriggered.insert(name);
	}
	// Every set trigger is spent by now, though only one transition is taken. The current state is
	// not a condition, so a transition applies from any state and may re-enter the same one.
	for (const Transition& t : transitions) {
		if (WasTriggered(t.trigger)) {
			Play(t.toState);
			return;
		}
	}
}

// Events of the current state with from < time <= to; an update right after entering also takes
// time 0.
std::vector<std::string> Animator::EventsPassed(float from, float to, bool entered) const {
	std::vector<std::string> out;
	if (events.empty()) return out;
	for (const AnimationEvent& e : events)
		if (e.state == state && (e.time > from || (entered && e.time == from)) && e.time <= to)
			out.push_back(e.method);
	return out;
}

void Animator::LookUpShape() {
	const auto info = states.find(state);
	// A state never added gets length 0, so its clock runs on without end.
	shape = info != states.end() ? info->second : StateInfo{};
	shapeKnown = true;
}

void Animator::Advance(float dt) {
	// Most updates consume nothing: the walk waits for a trigger to be set.
	if (triggerSet || !lastTriggered.empty()) ConsumeTriggers();
	// Read after the triggers, since a transition may just have replaced the state and put its
	// clock back to 0.
	const StateInfo shape = CurrentShape();
	const float from = stateTime;
	float to = from + dt * std::max(speed, 0.0f);
	std::vector<std::string> due;
	if (shape.length > 0 && to >= shape.length) {
		if (shape.loop) {
			// A lap ends: the rest of this lap, then the start of the next (one lap per frame at most).
			due = EventsPassed(from, shape.length, justEntered);
			// With length 1, a clock at 0.9 and a step of 0.25 reach 1.15 and wrap to 0.15: events
			// after 0.9 up to 1 go first, then those from 0 to 0.15. A step over several laps
			// skips the whole laps between.
			to = std::fmod(to - shape.length, shape.length);
			for (auto& method : EventsPassed(0.0f, to, true))
				due.push_back(method);
		} else {
			// Once held here, the next update has from equal to to, so an event at the very end is
			// not sent twice.
			to = shape.length;
			due = EventsPassed(from, to, justEntered);
		}
	} else {
		due = EventsPassed(from, to, justEntered);
	}
	// Stored before anything is sent, so a handler's Play keeps its clock of 0 and its entered
	// mark.
	stateTime = to;
	justEntered = false;
	if (due.empty()) return;
	const std::string playing = state;
	for (const std::string& method : due) {
		if (!IsAlive() || !GetObject().ActiveInHierarchy() || state != playing) break; // a handler moved on
		GetObject().SendMessage(method);
	}
}

} // namespace Engine
