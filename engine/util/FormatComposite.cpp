// FormatComposite: placeholder filling on top of the number formats in Format.cpp.

#include <charconv>
#include <type_traits>

#include "engine/util/Format.h"
#include "engine/util/Log.h"

namespace Engine {

namespace {

struct Placeholder {
	size_t index = 0;
	int width = 0; // > 0 pads left, < 0 pads right
	std::string_view format;
};

// Reads "index[,width][:format]" (the text between the braces).
std::optional<Placeholder> ParsePlaceholder(std::string_view body) {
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
		if (widthText.empty() || widthError != std::errc() || widthEnd != widthText.data() + widthText.size())
			return std::nullopt;
	}
	return p;
}

// A standard format: a letter and an optional count ("D2", "F", "N0").
struct Standard {
	char letter;
	int count;
};

std::optional<Standard> ParseStandard(std::string_view format) {
	if (format.empty()) return std::nullopt;
	char letter = static_cast<char>(format[0] & ~0x20); // upper case
	if (letter != 'D' && letter != 'F' && letter != 'N') return std::nullopt;
	int count = letter == 'D' ? 1 : 2;
	std::string_view digits = format.substr(1);
	if (!digits.empty()) {
		auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
		if (error != std::errc() || end != digits.data() + digits.size() || count > 99) return std::nullopt;
	}
	return Standard{letter, count};
}

std::string FixedPattern(const Standard& standard) {
	std::string pattern = standard.letter == 'N' ? "#,0" : "0";
	if (standard.count > 0) pattern += "." + std::string(standard.count, '0');
	return pattern;
}

std::string IntegerWithDigits(long long value, int minDigits) {
	std::string digits =
	    std::to_string(value < 0 ? -(value + 1) + 1ull : static_cast<unsigned long long>(value));
	if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, minDigits - digits.size(), '0');
	return (value < 0 ? "-" : "") + digits;
}

template <class T>
std::optional<std::string> FormatNumber(T value, std::string_view format, const Culture& culture) {
	auto standard = ParseStandard(format);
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

size_t CodePointCount(std::string_view text) {
	size_t count = 0;
	for (char c : text)
		count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
	return count;
}

void Pad(std::string& text, int width) {
	size_t wanted = static_cast<size_t>(width < 0 ? -width : width);
	size_t length = CodePointCount(text);
	if (length >= wanted) return;
	if (width > 0)
		text.insert(0, wanted - length, ' ');
	else
		text.append(wanted - length, ' ');
}

// Writes the placeholder at the start of `rest` and returns its length. Whatever goes wrong, the
// placeholder's own text is written and the rest of the format still fills.
size_t AppendPlaceholder(std::string& out, std::string_view rest, std::string_view format,
                         std::initializer_list<FormatArg> args, const Culture& culture) {
	size_t close = rest.find('}');
	std::string_view whole = rest.substr(0, close == std::string_view::npos ? close : close + 1);
	std::optional<Placeholder> placeholder;
	if (close != std::string_view::npos) placeholder = ParsePlaceholder(whole.substr(1, whole.size() - 2));
	std::optional<std::string> text;
	if (placeholder && placeholder->index < args.size())
		text = FormatArgument(args.begin()[placeholder->index], placeholder->format, culture);
	if (!text) {
		Log::Error("format \"" + std::string(format) + "\": cannot fill " + std::string(whole));
		out += whole;
		return whole.size();
	}
	Pad(*text, placeholder->width);
	out += *text;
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
