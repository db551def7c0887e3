#include "engine/data/Formula.h"

#include <muParser.h>

#include <cmath>

#include "engine/util/Log.h"

namespace Engine {

namespace {

double Floor(double v) {
	return std::floor(v);
}
double Ceil(double v) {
	return std::ceil(v);
}
double Round(double v) {
	return std::round(v);
}
double Pow(double a, double b) {
	return std::pow(a, b);
}
double Clamp(double v, double lo, double hi) {
	return v < lo ? lo : (v > hi ? hi : v);
}

void Fail(std::string_view expression, const std::string& reason) {
	Log::Error("Formula: \"" + std::string(expression) + "\": " + reason);
}

} // namespace

std::optional<double> Formula::Evaluate(std::string_view expression,
                                        const std::map<std::string, double>& vars) {
	// The parser keeps pointers to the variables, so they are copied into storage that outlives it.
	std::map<std::string, double> values(vars);
	try {
		mu::Parser parser;
		parser.DefineFun("floor", Floor);
		parser.DefineFun("ceil", Ceil);
		parser.DefineFun("round", Round);
		parser.DefineFun("pow", Pow);
		parser.DefineFun("clamp", Clamp);
		for (auto& [name, value] : values)
			parser.DefineVar(name, &value);
		parser.SetExpr(std::string(expression));
		double result = parser.Eval();
		// muParser reads "1,5" as two results and returns the last; a decimal comma must not pass as 5.
		if (parser.GetNumResults() != 1) {
			Fail(expression, "',' outside a function call (the decimal point is '.')");
			return std::nullopt;
		}
		if (!std::isfinite(result)) {
			Fail(expression, "the result is not a finite number");
			return std::nullopt;
		}
		return result;
	} catch (const mu::Parser::exception_type& e) {
		if (e.GetCode() == mu::ecUNASSIGNABLE_TOKEN)
			Fail(expression, "unknown variable or function '" + e.GetToken() + "'");
		else
			Fail(expression, e.GetMsg());
		return std::nullopt;
	}
}

} // namespace Engine
