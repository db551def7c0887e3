#pragma once
// The save record of an unlock step (PurchaseArea, Purchasable): {"isPurchased":…,"price":…}, the
// price being what is still owed. Pure, so damaged records are tested without a scene.
#include <optional>
#include <string>
#include <string_view>

// Written into `out`, replacing what it held and reusing its storage (the save pass's string).
void WritePriceRecord(std::string& out, bool isPurchased, int price);

// The price a record holds, or nothing (with a warning naming `owner`) when the text is not such a
// record or the price lies outside 0 … startingPrice: a hand-edited 1e9 would put the area out of
// reach, and a negative one is more than the area was ever paid.
std::optional<int> ReadPriceRecord(const std::string& data, int startingPrice, std::string_view owner);
