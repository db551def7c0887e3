#pragma once
// The app as the device sees it: opening links in the browser, the package identifier, whether
// the internet is reachable (a runtime setting: the app's --offline, or a test's SetReachable) and
// quitting. Headless runs only record the links they would open.

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class NetworkReachability { NotReachable = 0, ViaCarrier = 1, ViaLocalArea = 2 };

class Application {
public:
	static constexpr std::string_view DefaultIdentifier = "com.tamrok.wayside";

	static void OpenURL(std::string_view url);
	static const std::vector<std::string>& OpenedUrls(); // every OpenURL, in order

	static const std::string& Identifier();
	static void SetIdentifier(std::string value);

	// ViaLocalArea at start.
	static NetworkReachability InternetReachability();
	static void SetReachable(bool reachable); // ViaLocalArea or NotReachable
	static void SetReachability(NetworkReachability value);

	// Asks the runtime to end after this frame (Runtime::QuitRequested).
	static void Quit();

private:
	struct State;
};

} // namespace Engine
