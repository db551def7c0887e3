#pragma once
// A task parameter: unset, a fixed value, or bound by name to a variable of the owner's blackboard.
// A bound parameter reads the variable afresh on every Value() and writes through SetValue, so a
// graph sees what the game wrote a moment ago. A missing variable reads as T's default; one of
// another type goes through the converter registry, else logs an error and reads as the default.
//
//   BBParameter<float> speed = 4.0f;          // fixed
//   BBParameter<Vec3> target = Var{"QueuePoint"};  // bound

#include <concepts>
#include <string>
#include <utility>

#include "engine/graph/Blackboard.h"
#include "engine/util/Log.h"

namespace Engine::Graph {

// Names a blackboard variable where a parameter is given.
struct Var {
	std::string name;
};

class BBParameterBase {
public:
	bool IsSet() const { return mode != Mode::Unset; }
	bool IsBound() const { return mode == Mode::Bound; }
	const std::string& VariableName() const { return variable; } // "" unless bound
	// The runner points bound parameters at the owner's blackboard when it binds a task.
	void SetBlackboard(Blackboard* board) { blackboard = board; }

protected:
	enum class Mode { Unset, Fixed, Bound };
	BBParameterBase() = default;
	BBParameterBase(Mode mode, std::string variable) : mode(mode), variable(std::move(variable)) {}
	void ReportUnboundRead() const;

	Mode mode = Mode::Unset;
	std::string variable;
	Blackboard* blackboard = nullptr;
};

template <class T> class BBParameter : public BBParameterBase {
public:
	BBParameter() = default; // unset: a graph build that leaves it so is refused
	BBParameter(T value) : BBParameterBase(Mode::Fixed, {}), fixed(std::move(value)) {}
	template <class U>
	requires(std::convertible_to<U, T> && !std::same_as<std::remove_cvref_t<U>, T> &&
	         !std::same_as<std::remove_cvref_t<U>, Var>) BBParameter(U&& value)
	    : BBParameter(T(std::forward<U>(value))) {}
	BBParameter(Var bound) : BBParameterBase(Mode::Bound, std::move(bound.name)) {}

	T Value() const {
		if (mode != Mode::Bound) return fixed;
		if (!blackboard) {
			ReportUnboundRead();
			return T{};
		}
		return blackboard->GetValue<T>(variable).value_or(T{});
	}
	void SetValue(T value) {
		if (mode != Mode::Bound) {
			mode = Mode::Fixed;
			fixed = std::move(value);
		} else if (blackboard) {
			blackboard->SetValue(variable, std::move(value));
		} else {
			ReportUnboundRead();
		}
	}

private:
	T fixed{};
};

inline void BBParameterBase::ReportUnboundRead() const {
	::Engine::Log::Error("Graph parameter bound to '" + variable +
	                     "' has no blackboard (not listed in its task's Parameters())");
}

} // namespace Engine::Graph
