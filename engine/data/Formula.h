#pragma once
// Price and timing formulas written in data ("100+x*150"): + - * / ^ and parentheses, named
// variables, '.' as the decimal point whatever the culture, and the functions sin cos tan asin
// acos atan sinh cosh tanh sqrt exp ln log log2 log10 abs sign rint floor ceil round min max sum
// avg pow clamp. A syntax error, an unknown variable or a non-finite result (division by zero)
// gives nullopt and one error line naming the formula.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

struct Formula {
	static std::optional<double> Evaluate(std::string_view expression,
	                                      const std::map<std::string, double>& vars = {});
};

} // namespace Engine
