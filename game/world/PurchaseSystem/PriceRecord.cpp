#include "game/world/PurchaseSystem/PriceRecord.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/util/Log.h"

// Written by hand: the save pass asks every area for its record each frame, and this is exactly
// what the JSON writer would give for the two fields. The pass's string keeps its storage, so a
// frame's records cost only their digits.
void WritePriceRecord(std::string& out, bool isPurchased, int price) {
	out.assign(isPurchased ? R"({"isPurchased":true,"price":)" : R"({"isPurchased":false,"price":)");
	char digits[std::numeric_limits<int>::digits10 + 2]; // a sign and every digit
	out.append(digits, std::to_chars(digits, digits + sizeof digits, price).ptr);
	out.push_back('}');
}

std::optional<int> ReadPriceRecord(const std::string& data, int startingPrice, std::string_view owner) {
	nlohmann::json record = nlohmann::json::parse(data, nullptr, false);
	if (record.is_discarded() || !record.is_object() || !record.contains("price") ||
	    !record["price"].is_number_integer()) {
		Engine::Log::Warning("Malformed price record of " + std::string(owner) + ": " + data);
		return std::nullopt;
	}
	// Compared wide, so a price past int's range is refused rather than wrapped into range. JSON
	// reads every non-negative whole number as unsigned.
	const nlohmann::json& price = record["price"];
	if (!price.is_number_unsigned() ||
	    price.get<uint64_t>() > static_cast<uint64_t>(std::max(startingPrice, 0))) {
		Engine::Log::Warning("Price out of range in the record of " + std::string(owner) + ": " +
		                     price.dump() + " (0 to " + std::to_string(startingPrice) + ")");
		return std::nullopt;
	}
	return static_cast<int>(price.get<uint64_t>());
}
