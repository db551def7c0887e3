/*
 * Turns the argument list into an AppOptions in one pass, then checks the rules that join two
 * options. The helpers accept a number only if the whole text is one and it lies in range. The
 * first bad option ends parsing with its reason in error, and nothing partly filled is returned. A
 * repeated option keeps its last value.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/util/Format.h"

namespace {

// The run's frame counter is an int, so neither --frames nor --seconds / --dt may ask for more; a
// window or screenshot larger than MaxSide would need gigabytes for one frame.
constexpr int MaxFrames = std::numeric_limits<int>::max();
constexpr int MaxSide = 8192;

// Trailing text fails, so 12x is refused though from_chars reads the 12; so do empty text and a
// value too large for T. out may already be changed on failure.
template <class T> bool ParseNumber(const std::string& text, T& out) {
	const char* end = text.data() + text.size();
	auto [ptr, ec] = std::from_chars(text.data(), end, out);
	return ec == std::errc() && ptr == end;
}

// from_chars also reads "inf" and "nan"; no option takes those.
bool ParseFinite(const std::string& text, double& out) {
	return ParseNumber(text, out) && std::isfinite(out);
}

bool ParseSide(const std::string& text, int& out) {
	return ParseNumber(text, out) && out > 0 && out <= MaxSide;
}

// 540x1170 splits at the first x into 540 and 1170; 1x2x3 fails because 2x3 is not a number.
bool ParseSize(const std::string& text, int& w, int& h) {
	size_t x = text.find('x');
	if (x == std::string::npos) return false;
	return ParseSide(text.substr(0, x), w) && ParseSide(text.substr(x + 1), h);
}

// Checked once every option is read, since --dt may come after --seconds.
bool CheckSeconds(const AppOptions& o, std::string& error) {
	if (!o.seconds || SecondsToFrames(*o.seconds, o.dt)) return true;
	error = "--seconds " + o.secondsText + " at --dt " +
	        Engine::FormatFloat(o.dt, Engine::Culture::Invariant()) + " is more than " +
	        std::to_string(MaxFrames) + " frames";
	return false;
}

} // namespace

const char* Usage() {
	return "usage: wayside [--headless] [--frames N] [--seconds S] [--dt SECONDS] [--scene NAME|INDEX]\n"
	       "               [--screenshot FILE.png] [--data-dir DIR] [--seed N] [--culture NAME] [--size "
	       "WxH]\n"
	       "               [--offline] [--fail-on-error] [--tools] [--help]\n";
}

std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
	AppOptions o;
	for (size_t i = 0; i < args.size(); ++i) {
		const std::string& a = args[i];
		// Takes the next argument whatever it looks like, even one starting with dashes, and moves
		// i past it so the loop does not read it as an option.
		auto value = [&](std::string& out) {
			if (i + 1 >= args.size()) {
				error = a + " needs a value";
				return false;
			}
			out = args[++i];
			return true;
		};
		std::string v;
		if (a == "--headless") {
			o.headless = true;
		} else if (a == "--offline") {
			o.offline = true;
		} else if (a == "--fail-on-error") {
			o.failOnError = true;
		} else if (a == "--tools") {
			o.tools = true;
		} else if (a == "--help" || a == "-h") {
			// Parsing goes on, so a bad option after --help is still an error.
			o.help = true;
		} else if (a == "--frames") {
			int n = 0;
			if (!value(v)) return std::nullopt;
			// from_chars reads a minus sign for an int, hence the separate test. The comma
			// expression sets error, then returns nullopt.
			if (!ParseNumber(v, n) || n < 0)
				return error = "--frames needs a whole number from 0 to " + std::to_string(MaxFrames) +
				               ", not '" + v + "'",
				       std::nullopt;
			o.frames = n;
		} else if (a == "--seconds") {
			double s = 0;
			if (!value(v)) return std::nullopt;
			if (!ParseFinite(v, s) || !(s >= 0))
				return error = "--seconds needs a number >= 0, not '" + v + "'", std::nullopt;
			o.seconds = s;
			o.secondsText = v;
		} else if (a == "--dt") {
			if (!value(v)) return std::nullopt;
			double dt = 0;
			if (!ParseFinite(v, dt) || !(dt > 0 && dt <= 1))
				return error = "--dt needs a number in (0, 1], not '" + v + "'", std::nullopt;
			o.dt = static_cast<float>(dt);
		} else if (a == "--seed") {
			unsigned long long s = 0;
			if (!value(v)) return std::nullopt;
			if (!ParseNumber(v, s))
				return error = "--seed needs a whole number from 0 to " +
				               std::to_string(std::numeric_limits<unsigned long long>::max()) + ", not '" +
				               v + "'",
				       std::nullopt;
			o.seed = s;
		} else if (a == "--scene") {
			if (!value(v)) return std::nullopt;
			o.scene = v;
		} else if (a == "--screenshot") {
			if (!value(o.screenshot)) return std::nullopt;
		} else if (a == "--data-dir") {
			if (!value(o.dataDir)) return std::nullopt;
			// An empty folder would pass for the option not being given.
			if (o.dataDir.empty()) return error = "--data-dir needs a folder", std::nullopt;
		} else if (a == "--culture") {
			if (!value(o.culture)) return std::nullopt;
		} else if (a == "--size") {
			if (!value(v)) return std::nullopt;
			if (!ParseSize(v, o.width, o.height))
				return error = "--size needs WIDTHxHEIGHT, each from 1 to " + std::to_string(MaxSide) +
				               ", not '" + v + "'",
				       std::nullopt;
			o.sizeGiven = true;
		} else {
			error = "unknown option '" + a + "'";
			return std::nullopt;
		}
	}
	// Tested after the loop so the two options may come in either order.
	if (o.headless && !o.screenshot.empty())
		return error = "--screenshot needs a window; it cannot be used with --headless", std::nullopt;
	if (!CheckSeconds(o, error)) return std::nullopt;
	return o;
}

std::optional<int> SecondsToFrames(double seconds, float dt) {
	// Adding 0.5 before the floor rounds to the nearest: 0.03 s at 0.02 is 1.5 steps, so 2 frames.
	const double frames = std::floor(seconds / dt + 0.5);
	// Tested as a double before the cast, which is undefined for a value an int cannot hold; the
	// negated form also refuses NaN.
	if (!(frames >= 0 && frames <= MaxFrames)) return std::nullopt;
	return static_cast<int>(frames);
}
