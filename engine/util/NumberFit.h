#pragma once
// Narrowing a number read from text or data (options, labels, saves, data files) to the type the game
// keeps it in. A plain cast of a value that does not fit wraps (2^64 - 1 becomes -1) or is undefined
// behaviour (1e300 as an int), so read numbers go through FitNumber, and a caller that gets nullopt
// refuses the value with a line that names it and RangeText<T>().

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

namespace Engine {

template <class T>
concept PlainNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

// `value` as T when T holds it. To an integer: whole and within T's range (a floating value must be
// finite and have no fraction). To a floating type: finite and within T's largest magnitude (digits
// beyond its precision round). NaN and infinities never fit.
template <PlainNumber T, PlainNumber From> constexpr std::optional<T> FitNumber(From value) {
	if constexpr (std::is_integral_v<T> && std::is_integral_v<From>) {
		if (!std::in_range<T>(value)) return std::nullopt;
		return static_cast<T>(value);
	} else if constexpr (std::is_integral_v<T>) {
		if (!std::isfinite(value) || std::trunc(value) != value) return std::nullopt;
		// [low, high) with both ends powers of two, so they are exact in any floating type.
		const From high = std::ldexp(From(1), std::numeric_limits<T>::digits);
		const From low = std::is_signed_v<T> ? -high : From(0);
		if (value < low || value >= high) return std::nullopt;
		return static_cast<T>(value);
	} else if constexpr (std::is_integral_v<From>) {
		return static_cast<T>(value); // every integer is within float's range
	} else {
		if (!std::isfinite(value) || std::abs(value) > static_cast<From>(std::numeric_limits<T>::max()))
			return std::nullopt;
		return static_cast<T>(value);
	}
}

// T's range for an error line: "a whole number from -2147483648 to 2147483647",
// "-3.40282e+38 to 3.40282e+38".
template <PlainNumber T> std::string RangeText() {
	if constexpr (std::is_integral_v<T>)
		return fmt::format("a whole number from {} to {}", std::numeric_limits<T>::min(),
		                   std::numeric_limits<T>::max());
	else
		return fmt::format("{:g} to {:g}", std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max());
}

} // namespace Engine
