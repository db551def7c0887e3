#pragma once
// The animation state of a character: named parameters the game writes (bools, floats, integers,
// triggers), a current state with its own clock, and events sent by name when a state's clock
// passes a time. The poses themselves are drawn elsewhere from these values; this class only keeps
// them, so game logic reading and writing them runs identically with nothing drawn.
//
// Each frame, after every LateUpdate, the animation system updates every active and enabled
// animator: it consumes the pending triggers (each trigger fires once, starting the first matching
// transition), advances the state clock by scaled dt × speed and sends the events passed. A
// trigger set at any point of a frame is therefore consumed at the end of that same frame, and
// WasTriggered reports it until the next update. A hidden or disabled animator is not updated and
// keeps its parameters, pending triggers included.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

class Animator : public Component {
public:
	float speed = 1.0f; // multiplies scaled time; 0 holds the state clock, >= 0

	// Parameters by name; an unknown name is created (false, 0 or 0.0), so a reader never fails.
	// A name holds one value: setting it as another kind changes its kind, and reading it as
	// another kind converts (true reads as 1).
	void SetBool(std::string_view name, bool value);
	void SetFloat(std::string_view name, float value);
	void SetInteger(std::string_view name, int value);
	bool GetBool(std::string_view name);
	float GetFloat(std::string_view name);
	int GetInteger(std::string_view name);
	bool HasParameter(std::string_view name) const;

	// A trigger is a bool that the next animator update consumes (GetBool reads it until then).
	void SetTrigger(std::string_view name);
	void ResetTrigger(std::string_view name);
	// True when the last update consumed this trigger; reset by the following update.
	bool WasTriggered(std::string_view name) const;

	// States are made on first mention. A state with a length (seconds, > 0) holds at its end or,
	// when looping, wraps and fires its events again each lap; without one its clock runs on.
	void AddState(std::string name, float length, bool loop = false);
	// When `trigger` is consumed, Play(toState). Transitions are tried in add order; the first
	// whose trigger fired wins.
	void AddTransition(std::string trigger, std::string toState);
	// Enters `state` with its clock at 0 (again, if it is the current one).
	void Play(std::string_view state);
	const std::string& CurrentState() const { return state; }
	float StateTime() const { return stateTime; } // seconds in the current state

	// Sends `method` to this object by SendMessage once the state's clock reaches `time` (seconds,
	// >= 0; 0 fires on the first update after entering the state). Same-time events go in add order.
	void AddEvent(std::string_view state, float time, std::string method);

protected:
	void Awake() override;

private:
	friend class AnimationSystem;

	enum class Kind { Bool, Float, Integer, Trigger };
	struct Parameter {
		Kind kind = Kind::Float;
		float value = 0.0f; // bools and triggers as 0 or 1, integers exactly
	};
	struct StateInfo {
		float length = 0.0f; // 0: unbounded
		bool loop = false;
	};
	struct AnimationEvent {
		std::string state;
		float time;
		std::string method;
	};
	struct Transition {
		std::string trigger;
		std::string toState;
	};

	void Advance(float dt); // the update described above
	void ConsumeTriggers();
	std::vector<std::string> EventsPassed(float from, float to, bool entered) const;
	Parameter& Param(std::string_view name, Kind kindIfNew);
	void Set(std::string_view name, Kind kind, float value);

	std::map<std::string, Parameter, std::less<>> parameters;
	std::set<std::string, std::less<>> lastTriggered;
	std::map<std::string, StateInfo, std::less<>> states;
	std::vector<Transition> transitions;
	std::vector<AnimationEvent> events;
	std::string state;
	float stateTime = 0.0f;
	bool justEntered = true; // no update since the state was entered
	bool triggerSet = false; // a trigger may be waiting for the next update
	// The current state's length and loop, looked up again after Play or AddState.
	StateInfo CurrentShape() {
		if (!shapeKnown) LookUpShape();
		return shape;
	}
	void LookUpShape();
	StateInfo shape;
	bool shapeKnown = false;
};

} // namespace Engine
