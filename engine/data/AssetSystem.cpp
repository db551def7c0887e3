/*
 * Turns JSON texts into typed assets and indexes them by type and name. The folder, single-file
 * and in-memory entry points all become a list of sources for Load, which reads each source, then
 * resolves the references collected on the way, then announces the new assets. `owned` holds the
 * assets, while the tables keep plain pointers to them for lookups.
 */
#include "engine/data/AssetSystem.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/data/AssetReader.h"
#include "engine/util/Log.h"

namespace Engine {

namespace fs = std::filesystem;

namespace Detail {
// A function-local static exists from its first call, so registrars in other source files can push
// to it during static initialization, whatever order those files start in.
std::vector<AssetTypeBinding>& AssetTypeRegistry() {
	static std::vector<AssetTypeBinding> registry;
	return registry;
}
} // namespace Detail

namespace {

std::optional<std::string> ReadText(const std::string& path) {
	std::ifstream in(path, std::ios::binary);
	if (!in) return std::nullopt;
	return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string FileLabel(const std::string& file) {
	return fs::path(file).filename().string();
}

} // namespace

AssetSystem::AssetSystem() {
	for (const AssetTypeBinding& b : Detail::AssetTypeRegistry())
		Bind(b);
}

AssetSystem::~AssetSystem() {
	// Only announced assets are told, and they all still exist here because `owned` is destroyed
	// after this body.
	for (size_t i = 0; i < announced; ++i)
		owned[i]->OnAssetUnload();
}

// A stem has one binding at most; a later one replaces it in place, so a registration by hand
// overrides the program-wide one.
void AssetSystem::Bind(AssetTypeBinding binding) {
	auto same = [&](const AssetTypeBinding& b) { return b.fileStem == binding.fileStem; };
	auto it = std::find_if(bindings.begin(), bindings.end(), same);
	if (it != bindings.end())
		*it = std::move(binding);
	else
		bindings.push_back(std::move(binding));
}

const AssetTypeBinding* AssetSystem::BindingFor(std::string_view stem) const {
	for (const AssetTypeBinding& b : bindings)
		if (b.fileStem == stem) return &b;
	return nullptr;
}

// --- loading ---------------------------------------------------------------------------------

void AssetSystem::LoadFolder(const std::string& dir, const std::vector<std::string>& expected) {
	std::error_code ec;
	std::vector<Source> sources;
	for (const auto& entry : fs::directory_iterator(dir, ec))
		if (entry.is_regular_file() && entry.path().extension() == ".json")
			sources.push_back({entry.path().string(), {}});
	if (ec) {
		Log::Error("Assets: cannot read the data folder " + dir + " (" + ec.message() + ")");
		return;
	}
	for (const std::string& stem : expected) {
		// Built the same way as the iterator's paths, so plain string comparison works; a missing
		// file is only logged.
		const std::string file = (fs::path(dir) / (stem + ".json")).string();
		auto named = [&](const Source& s) { return s.file == file; };
		if (std::none_of(sources.begin(), sources.end(), named))
			Log::Error("Assets: missing data file " + file);
	}
	// File order decides load and OnAssetLoad order; the directory's own order is not stable.
	std::sort(sources.begin(), sources.end(),
	          [](const Source& a, const Source& b) { return a.file < b.file; });
	Load(sources);
}

void AssetSystem::LoadFile(const std::string& path) {
	Load({{path, {}}});
}

void AssetSystem::LoadTexts(const std::vector<std::pair<std::string, std::string>>& files) {
	std::vector<Source> sources;
	for (const auto& [file, text] : files)
		sources.push_back({file, text});
	Load(sources);
}

void AssetSystem::Load(const std::vector<Source>& sources) {
	for (const Source& s : sources)
		LoadSource(s);
	// Waits for all sources so a reference may point into a later file, and comes before
	// OnAssetLoad so that callback can follow references.
	ResolveLinks();
	// OnAssetLoad may add assets of its own; an index loop sees them too.
	for (; announced < owned.size(); ++announced)
		owned[announced]->OnAssetLoad();
}

void AssetSystem::LoadSource(const Source& source) {
	std::string label = FileLabel(source.file);
	std::string stem = fs::path(source.file).stem().string();
	const AssetTypeBinding* binding = BindingFor(stem);
	if (!binding) {
		Log::Warning("Assets: " + label + ": no asset type is registered for \"" + stem + "\"; file skipped");
		return;
	}
	std::optional<std::string> text = source.text ? source.text : ReadText(source.file);
	if (!text) {
		Log::Error("Assets: cannot read " + source.file);
		return;
	}
	std::string error;
	std::optional<Json::Record> root = Json::TryParse(*text, &error);
	if (!root) {
		Log::Error("Assets: " + label + " is not valid JSON (" + error + ")");
		return;
	}
	// A lone object may take its name from the stem, so upgrades.json without a name gives
	// 'upgrades'; list items get no such default, since they would all share it.
	if (root->is_object()) {
		ReadAsset(*binding, label, *root, label, stem);
	} else if (root->is_array()) {
		for (size_t i = 0; i < root->size(); ++i)
			ReadAsset(*binding, label, (*root)[i], label + "[" + std::to_string(i) + "]", "");
	} else {
		Log::Error("Assets: " + label + " should hold an object or a list of objects");
	}
}

void AssetSystem::ReadAsset(const AssetTypeBinding& binding, const std::string& file,
                            const Json::Record& record, const std::string& label,
                            const std::string& defaultName) {
	if (!record.is_object()) {
		Log::Error("Assets: " + label + " should be an object");
		return;
	}
	// When both are present `name` wins and only it is ignored below, so an `id` that Read doesn't
	// take is warned about as unknown.
	const char* nameField = record.contains("name") ? "name" : "id";
	std::string name = defaultName;
	if (auto it = record.find(nameField); it != record.end()) {
		if (!it->is_string()) {
			Log::Error("Assets: " + label + ": field '" + nameField + "' should be a text");
			return;
		}
		name = it->get<std::string>();
	}
	if (name.empty()) {
		Log::Error("Assets: " + label + ": field 'name' is missing");
		return;
	}
	// Names are unique per type, not per file: two stems bound to one type share this table, and
	// the first asset of a name stays.
	Table& table = tables[binding.type];
	if (table.byName.contains(name)) {
		Log::Error("Assets: " + label + ": a " + binding.typeName + " named '" + name +
		           "' is already loaded; skipped");
		return;
	}
	std::unique_ptr<Asset> asset = binding.make();
	asset->name = name;
	AssetReader reader(record, file + ": " + binding.typeName + " '" + name + "'", links);
	reader.Ignore(nameField);
	asset->Read(reader);
	reader.Finish();
	table.byName.emplace(name, asset.get());
	table.ordered.push_back(asset.get());
	// Moving the pointer leaves the asset at its address, which the pending links rely on.
	owned.push_back(std::move(asset));
}

void AssetSystem::ResolveLinks() {
	// Taking the list means a dangling name is reported once and not retried by later loads.
	std::vector<AssetRefLink> pending = std::move(links);
	links.clear();
	for (const AssetRefLink& link : pending)
		if (!link.resolve())
			Log::Error("Assets: " + link.where + ": field '" + link.field + "' names no " + link.typeName +
			           " '" + link.targetName + "'");
}

// --- lookups ---------------------------------------------------------------------------------

Asset* AssetSystem::Find(std::type_index type, std::string_view name) const {
	// Matches the exact registered type, so a lookup by a base class finds no derived assets.
	auto table = tables.find(type);
	if (table == tables.end()) return nullptr;
	auto it = table->second.byName.find(name);
	return it == table->second.byName.end() ? nullptr : it->second;
}

std::vector<Asset*> AssetSystem::AllOf(std::type_index type) const {
	auto table = tables.find(type);
	return table == tables.end() ? std::vector<Asset*>{} : table->second.ordered;
}

} // namespace Engine
