#pragma once
// The current runtime's data assets: loads JSON files into typed assets, resolves references by
// name once every file is read, and answers Assets<T>::Get / All. A file's stem picks the type
// (`ENGINE_ASSET(Upgrade, "upgrades")` binds "upgrades.json"); a file holds one asset (its name
// defaulting to the file stem) or a list of assets, each with a "name" (or "id").
//
// Bad data never stops the load: a missing or malformed file, an asset without a name, a mistyped
// field or a dangling reference logs one error line naming the file (and the field), and the rest
// loads as far as it can.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/data/Asset.h"

namespace Engine {

// How files of one stem become assets of one type.
struct AssetTypeBinding {
	std::string fileStem;
	std::type_index type;
	std::string typeName;
	std::function<std::unique_ptr<Asset>()> make;

	template <class T> static AssetTypeBinding Of(std::string fileStem) {
		return {std::move(fileStem), std::type_index(typeid(T)), TypeNameOf<T>(),
		        [] { return std::make_unique<T>(); }};
	}
};

// A reference read from a file, resolved after all files: sets its target and says if it found one.
struct AssetRefLink {
	std::string where; // "stations.json: Station 'bath'"
	std::string field;
	std::string typeName;
	std::string targetName;
	std::function<bool()> resolve;
};

class AssetSystem : public RuntimeSystem {
public:
	static AssetSystem& Current() { return Runtime::Current().Get<AssetSystem>(); }

	AssetSystem(); // takes every ENGINE_ASSET binding of the program
	~AssetSystem() override;

	// Binds a file stem to a type for this runtime only (tests, or code that registers by hand).
	template <class T> void Register(std::string fileStem) {
		Bind(AssetTypeBinding::Of<T>(std::move(fileStem)));
	}
	void Bind(AssetTypeBinding binding);

	// Each call reads its files, then resolves references and runs OnAssetLoad for what it added.
	// Every *.json in `dir`, by file name; each stem in `expected` without its file there logs an
	// error naming the missing file, so a broken install is never silent.
	void LoadFolder(const std::string& dir, const std::vector<std::string>& expected = {});
	void LoadFile(const std::string& path);
	// In-memory files for tests: file name ("upgrades.json") and text.
	void LoadTexts(const std::vector<std::pair<std::string, std::string>>& files);

	Asset* Find(std::type_index type, std::string_view name) const;
	std::vector<Asset*> AllOf(std::type_index type) const; // in load order

private:
	struct Source {
		std::string file;                // as named in log lines
		std::optional<std::string> text; // null: read `file` from disk
	};
	struct Table {
		std::vector<Asset*> ordered;
		std::map<std::string, Asset*, std::less<>> byName;
	};

	void Load(const std::vector<Source>& sources);
	void LoadSource(const Source& source);
	void ReadAsset(const AssetTypeBinding& binding, const std::string& file, const Json::Record& record,
	               const std::string& label, const std::string& defaultName);
	void ResolveLinks();
	const AssetTypeBinding* BindingFor(std::string_view stem) const;

	std::vector<AssetTypeBinding> bindings;
	std::vector<std::unique_ptr<Asset>> owned; // load order
	size_t announced = 0;                      // owned[0, announced) have had OnAssetLoad
	std::map<std::type_index, Table> tables;
	std::vector<AssetRefLink> links; // waiting for the end of the current load
};

namespace Detail {
std::vector<AssetTypeBinding>& AssetTypeRegistry();
struct AssetTypeRegistrar {
	explicit AssetTypeRegistrar(AssetTypeBinding binding) {
		AssetTypeRegistry().push_back(std::move(binding));
	}
};
} // namespace Detail

} // namespace Engine

#define ENGINE_ASSET_JOIN2(a, b) a##b
#define ENGINE_ASSET_JOIN(a, b) ENGINE_ASSET_JOIN2(a, b)
// At namespace scope in the asset's .cpp: files named "<stem>.json" hold assets of Type.
#define ENGINE_ASSET(Type, stem)                                                                             \
	static const ::Engine::Detail::AssetTypeRegistrar ENGINE_ASSET_JOIN(engineAssetRegistrar, __COUNTER__)(  \
	    ::Engine::AssetTypeBinding::Of<Type>(stem))
