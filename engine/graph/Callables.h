#pragma once
// Lets the stock tasks take a game callable in whichever form reads best: with or without the
// blackboard, returning nothing (success) or a bool (success or failure).
//   [](Customer& c) { c.FSMCompleted(); }   &Customer::FSMCompleted
//   [](Customer& c, Blackboard& bb) { return c.ReserveChair(bb); }

#include <concepts>
#include <functional>
#include <type_traits>

#include "engine/graph/Blackboard.h"

namespace Engine::Graph::Detail {

template <class A, class F> std::function<bool(A&, Blackboard&)> AdaptCall(F f) {
	if constexpr (std::is_invocable_v<F&, A&, Blackboard&>) {
		return [f](A& a, Blackboard& bb) mutable {
			if constexpr (std::is_void_v<std::invoke_result_t<F&, A&, Blackboard&>>) {
				std::invoke(f, a, bb);
				return true;
			} else {
				return static_cast<bool>(std::invoke(f, a, bb));
			}
		};
	} else {
		static_assert(std::is_invocable_v<F&, A&>,
		              "a graph callable takes (Agent&) or (Agent&, Blackboard&)");
		return [f](A& a, Blackboard&) mutable {
			if constexpr (std::is_void_v<std::invoke_result_t<F&, A&>>) {
				std::invoke(f, a);
				return true;
			} else {
				return static_cast<bool>(std::invoke(f, a));
			}
		};
	}
}

} // namespace Engine::Graph::Detail
