// FormatComposite: placeholder filling on top of the number formats in Format.cpp. The placeholder
// syntax and the culture's number texts are the game's own; fmt does the zero-filling and padding.

#include <charconv>
#include <type_traits>

#include <fmt/format.h>

#include "engine/util/Format.h"
#include "engine/util/Log.h"

namespace Engine {

namespace {

// A wider field is a typo in a label, and honouring it would allocate that many spaces per fill.
constexpr int MaxWidth = 1000;

struct Placeholder {
	size_t index = 0;
	int width = 0; // > 0 pads left, < 0 pads right; at most MaxWidth either way
	std::string_view format;
};

// Reads "index[,width][:format]" (the text between the braces); `problem` says what is wrong when
// it is not the plain shape.
std::optional<Placeholder> ParsePlaceholder(std::string_view body, std::string& problem) {
	Placeholder p;
	size_t colon = body.find(':');
	if (colon != std::string_view::npos) p.format = body.substr(colon + 1);
	std::string_view head = body.substr(0, colon);
	size_t comma = head.find(',');
	std::string_view indexText = head.substr(0, comma);
	auto [indexEnd, indexError] =
	    std::from_chars(indexText.data(), indexText.data() + indexText.size(), p.index);
	if (indexText.empty() || indexError != std::errc() || indexEnd != indexText.data() + indexText.size())
		return std::nullopt;
	if (comma != std::string_view::npos) {
		std::string_view widthText = head.substr(comma + 1);
		auto [widthEnd, widthError] =
		    std::from_chars(widthText.data(), widthText.data() + widthText.size(), p.width);
		if (widthText.empty() || widthEnd != widthText.data() + widthText.size()) return std::nullopt;
		if (widthError != std::errc() || p.width < -MaxWidth || p.width > MaxWidth) {
			problem = "width " + std::string(widthText) + " is out of range (" + std::to_string(-MaxWidth) +
			          " to " + std::to_string(MaxWidth) + ")";
			return std::nullopt;
		}
	}
	return p;
}

// A standard format: a letter and an optional count ("D2", "F", "N0"), at most MaxCount.
constexpr int MaxCount = 99;
struct Standard {
	char letter;
	int count; // < 0: a count beyond MaxCount (or negative), which no placeholder can fill
};

std::optional<Standard> ParseStandard(std::string_view format) {
	if (format.empty()) return std::nullopt;
	char letter = static_cast<char>(format[0] & ~0x20); // upper case
	if (letter != 'D' && letter != 'F' && letter != 'N') return std::nullopt;
	int count = letter == 'D' ? 1 : 2;
	std::string_view digits = format.substr(1);
	if (!digits.empty()) {
		auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
		if (end != digits.data() + digits.size()) return std::nullopt; // a custom pattern such as "D0.0"
		if (error != std::errc() || count > MaxCount) count = -1;
	}
	return Standard{letter, count};
}

std::string FixedPattern(const Standard& standard) {
	std::string pattern = standard.letter == 'N' ? "#,0" : "0";
	if (standard.count > 0) pattern += "." + std::string(standard.count, '0');
	return pattern;
}

// The sign stays outside the digit count: -5 with D2 is "-05".
std::string IntegerWithDigits(long long value, int minDigits) {
	const unsigned long long magnitude =
	    value < 0 ? -(value + 1) + 1ull : static_cast<unsigned long long>(value);
	return fmt::format("{}{:0{}}", value < 0 ? "-" : "", magnitude, minDigits);
}

template <class T>
std::optional<std::string> FormatNumber(T value, std::string_view format, const Culture& culture) {
	auto standard = ParseStandard(format);
	if (standard && standard->count < 0) return std::nullopt;
	if (standard && standard->letter == 'D') {
		if constexpr (std::is_integral_v<T>) return IntegerWithDigits(value, standard->count);
		return std::nullopt; // D takes whole numbers only
	}
	if (standard) return FormatCustom(value, FixedPattern(*standard), culture);
	if (format.empty()) {
		if constexpr (std::is_same_v<T, long long>) return FormatInt(value, culture);
		if constexpr (std::is_same_v<T, float>) return FormatFloat(value, culture);
		if constexpr (std::is_same_v<T, double>) return FormatDouble(value, culture);
	}
	return FormatCustom(value, format, culture);
}

std::optional<std::string> FormatArgument(const FormatArg& arg, std::string_view format,
                                          const Culture& culture) {
	return std::visit(
	    [&](const auto& value) -> std::optional<std::string> {
		    using T = std::decay_t<decltype(value)>;
		    if constexpr (std::is_same_v<T, std::string>)
			    return value; // strings ignore formats
		    else
			    return FormatNumber(value, format, culture);
	    },
	    arg.value);
}

// Widths count characters, not bytes, so "ü" pads like "u".
std::string Pad(const std::string& text, int width) {
	if (width > 0) return fmt::format("{:>{}}", text, width);
	return fmt::format("{:<{}}", text, -width);
}

// Writes the placeholder at the start of `rest` and returns its length. Whatever goes wrong, the
// placeholder's own text is written and the rest of the format still fills.
size_t AppendPlaceholder(std::string& out, std::string_view rest, std::string_view format,
                         std::initializer_list<FormatArg> args, const Culture& culture) {
	size_t close = rest.find('}');
	std::string_view whole = rest.substr(0, close == std::string_view::npos ? close : close + 1);
	std::optional<Placeholder> placeholder;
	std::string problem;
	if (close != std::string_view::npos)
		placeholder = ParsePlaceholder(whole.substr(1, whole.size() - 2), problem);
	std::optional<std::string> text;
	if (placeholder && placeholder->index < args.size())
		text = FormatArgument(args.begin()[placeholder->index], placeholder->format, culture);
	if (!text) {
		Log::Error("format \"" + std::string(format) + "\": cannot fill " + std::string(whole) +
		           (problem.empty() ? "" : ": " + problem));
		out += whole;
		return whole.size();
	}
	out += Pad(*text, placeholder->width);
	return whole.size();
}

} // namespace

std::string FormatComposite(std::string_view format, std::initializer_list<FormatArg> args,
                            const Culture& culture) {
	std::string out;
	size_t i = 0;
	while (i < format.size()) {
		char c = format[i];
		bool doubled = i + 1 < format.size() && format[i + 1] == c;
		if ((c == '{' || c == '}') && doubled) {
			out += c;
			i += 2;
		} else if (c == '{') {
			i += AppendPlaceholder(out, format.substr(i), format, args, culture);
		} else {
			if (c == '}') Log::Error("format \"" + std::string(format) + "\": unmatched '}'");
			out += c;
			++i;
		}
	}
	return out;
}

} // namespace Engine
