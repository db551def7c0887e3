#pragma once
// Binds the fields of one data record to C++ fields, for Asset::Read:
//   reader.Field("maxLevel", maxLevel);        // missing: keeps the default
//   reader.Required("price", priceFormula);    // missing: an error line
//   reader.Field("upgrade", upgradeRef);       // AssetRef<T>: resolved after all files
// Supported: bool, integers, float, double, std::string, enums (as numbers), Json::Record (raw),
// AssetRef<T>, std::vector of any of these, and structs with `void Read(AssetReader&)` (nested
// objects). A mistyped field logs one error naming the file, the asset and the field path
// ("upgrades.json: Upgrade 'room_level': field 'requirement.levels[0]' should be a list"), as does a
// number out of its field's range ("field 'maxLevel' 4294967296 is out of range (...)"), and keeps
// the default; fields nobody read are warned about when the record is done.

#include <cmath>
#include <concepts>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/data/AssetRef.h"
#include "engine/data/AssetSystem.h"
#include "engine/data/Json.h"

namespace Engine {

class AssetReader;

template <class T>
concept ReadableRecord = requires(T& t, AssetReader& r) {
	t.Read(r);
};

class AssetReader {
public:
	// `where` names the asset in log lines ("upgrades.json: Upgrade 'player_speed'"); `prefix` is
	// the path of a nested record ("requirement.").
	AssetReader(const Json::Record& record, std::string where, std::vector<AssetRefLink>& links,
	            std::string prefix = "");

	template <class T> bool Field(std::string_view key, T& out) { return ReadField(key, out, false); }
	template <class T> bool Required(std::string_view key, T& out) { return ReadField(key, out, true); }

	const Json::Record& Record() const { return record; }
	bool Has(std::string_view key) const { return record.contains(key); }
	void Ignore(std::string_view key) { consumed.insert(std::string(key)); } // no unknown-field warning
	// One error line about `field` of this record.
	void Error(std::string_view field, std::string_view problem);
	int ErrorCount() const { return errors; }
	// Warns of fields never read; the asset system calls it after Read.
	void Finish();

private:
	template <class T> bool ReadField(std::string_view key, T& out, bool required) {
		consumed.insert(std::string(key));
		auto it = record.find(key);
		if (it == record.end()) {
			if (required) Error(key, "is missing");
			return !required;
		}
		return Convert(*it, std::string(key), out);
	}

	bool Convert(const Json::Record& j, const std::string& path, bool& out);
	bool Convert(const Json::Record& j, const std::string& path, std::string& out);
	bool Convert(const Json::Record& j, const std::string& path, double& out);
	bool Convert(const Json::Record& j, const std::string& path, Json::Record& out);

	template <class T>
	requires PlainNumber<T> && std::is_integral_v<T>
	bool Convert(const Json::Record& j, const std::string& path, T& out) {
		// 1e20 and 18446744073709551616 are whole, only too large; 2.5 is not.
		const bool whole =
		    j.is_number_integer() || (j.is_number_float() && std::trunc(j.get<double>()) == j.get<double>());
		if (!whole) return Mistyped(path, "a whole number");
		return Fit(j, path, out);
	}
	bool Convert(const Json::Record& j, const std::string& path, float& out) {
		if (!j.is_number()) return Mistyped(path, "a number");
		return Fit(j, path, out);
	}
	// A number the field's type cannot hold is an error naming it, never a wrapped value.
	template <PlainNumber T> bool Fit(const Json::Record& j, const std::string& path, T& out) {
		std::optional<T> fit = Json::FitNumberOf<T>(j);
		if (!fit) return OutOfRange(path, j.dump(), RangeText<T>());
		out = *fit;
		return true;
	}
	template <class T>
	requires std::is_enum_v<T>
	bool Convert(const Json::Record& j, const std::string& path, T& out) {
		std::underlying_type_t<T> raw{};
		if (!Convert(j, path, raw)) return false;
		out = static_cast<T>(raw);
		return true;
	}
	template <class T> bool Convert(const Json::Record& j, const std::string& path, std::vector<T>& out) {
		if (!j.is_array()) return Mistyped(path, "a list");
		std::vector<T> items(j.size());
		bool ok = true;
		for (size_t i = 0; i < j.size(); ++i)
			ok = Convert(j[i], path + "[" + std::to_string(i) + "]", items[i]) && ok;
		out = std::move(items);
		return ok;
	}
	template <class T> bool Convert(const Json::Record& j, const std::string& path, AssetRef<T>& out) {
		if (!j.is_string()) return Mistyped(path, "an asset name");
		out.name = j.get<std::string>();
		AssetRef<T>* ref = &out; // inside an asset the system owns, so it stays put
		links.push_back({where, prefix + path, TypeNameOf<T>(), out.name, [ref] {
			                 ref->resolved = Assets<T>::Find(ref->name);
			                 return ref->resolved != nullptr;
		                 }});
		return true;
	}
	template <ReadableRecord T> bool Convert(const Json::Record& j, const std::string& path, T& out) {
		if (!j.is_object()) return Mistyped(path, "an object");
		AssetReader nested(j, where, links, prefix + path + ".");
		out.Read(nested);
		nested.Finish();
		errors += nested.errors;
		return nested.errors == 0;
	}

	bool Mistyped(const std::string& path, std::string_view expected);
	bool OutOfRange(const std::string& path, std::string_view value, std::string_view range);

	const Json::Record& record;
	std::string where;
	std::vector<AssetRefLink>& links;
	std::string prefix;
	std::set<std::string, std::less<>> consumed;
	int errors = 0;
};

} // namespace Engine
