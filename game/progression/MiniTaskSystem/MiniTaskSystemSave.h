#pragma once
// The mini-task chain's save record, one JSON object with its keys in this order:
// {"index":4,"repeatableIndex":1,"repeatableLoop":0,"swappedWithRepeatable":false,"activeCount":2}

#include <optional>
#include <string>
#include <string_view>

struct MiniTaskSystemSave {
	int index = 0;
	int repeatableIndex = 0;
	int repeatableLoop = 0;
	bool swappedWithRepeatable = false;
	int activeCount = 0; // the active entry's progress; its full count while it waits to be claimed

	std::string Write() const;
	// Nullopt for text that is not a JSON object; missing or mistyped keys read as their defaults.
	static std::optional<MiniTaskSystemSave> Parse(std::string_view text);
};
