#pragma once
// Stock conditions: a named event seen at this tick (optionally storing its value), comparisons of
// blackboard values, and a polled game test.

#include <functional>
#include <string>

#include "engine/graph/Callables.h"
#include "engine/graph/ConditionTask.h"
#include "engine/graph/TypeConverters.h"

namespace Engine::Graph {

// True at the tick that sees an event of that name. CheckEvent<T> also writes the event's value,
// converted to T when needed, to `saveTo`.
template <class T = void> class CheckEvent : public ConditionTask {
public:
	CheckEvent(std::string name, BBParameter<T> saveTo) : name(std::move(name)), saveTo(std::move(saveTo)) {}
	std::vector<ParameterRef> Parameters() override { return {{"saveTo", &saveTo}}; }
	std::string Info() const override { return "Event " + name; }
	bool OnCheck() override {
		const GraphEvent* e = FindEvent(name);
		if (!e) return false;
		if (const T* v = std::any_cast<T>(&e->value))
			saveTo.SetValue(*v);
		else if (auto converted = TypeConverters::Convert(e->value, typeid(T)))
			saveTo.SetValue(std::any_cast<T>(*converted));
		else
			Log::Error("Graph event '" + name + "' carries no value readable as " + TypeNameOf<T>());
		return true;
	}

private:
	std::string name;
	BBParameter<T> saveTo;
};

template <> class CheckEvent<void> : public ConditionTask {
public:
	explicit CheckEvent(std::string name) : name(std::move(name)) {}
	std::string Info() const override { return "Event " + name; }
	bool OnCheck() override { return FindEvent(name) != nullptr; }

private:
	std::string name;
};

enum class CompareOp { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

// a op b on two parameters (fixed or bound); ordering operators need an ordered T.
template <class T> class CompareVariable : public ConditionTask {
public:
	CompareVariable(BBParameter<T> a, CompareOp op, BBParameter<T> b)
	    : a(std::move(a)), b(std::move(b)), op(op) {}
	std::vector<ParameterRef> Parameters() override { return {{"a", &a}, {"b", &b}}; }
	bool OnCheck() override {
		T x = a.Value(), y = b.Value();
		switch (op) {
		case CompareOp::Equal:
			return x == y;
		case CompareOp::NotEqual:
			return !(x == y);
		default:
			break;
		}
		if constexpr (std::totally_ordered<T>) {
			switch (op) {
			case CompareOp::Less:
				return x < y;
			case CompareOp::LessOrEqual:
				return x <= y;
			case CompareOp::Greater:
				return x > y;
			case CompareOp::GreaterOrEqual:
				return x >= y;
			default:
				break;
			}
		}
		Log::Error("Graph comparison of " + TypeNameOf<T>() + " values supports only equality");
		return false;
	}

private:
	BBParameter<T> a, b;
	CompareOp op;
};

// A game test on the owner's object, polled at every tick.
class PolledCondition : public ConditionTask {
public:
	template <class F>
	explicit PolledCondition(F test) : test(Detail::AdaptCall<SceneObject>(std::move(test))) {}
	bool OnCheck() override { return test(OwnerObject(), GetBlackboard()); }

private:
	std::function<bool(SceneObject&, Blackboard&)> test;
};

} // namespace Engine::Graph
