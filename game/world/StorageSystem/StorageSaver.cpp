#include "game/world/StorageSystem/StorageSaver.h"

#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "engine/util/Text.h"

std::string StorageRecord(const Storage::Counts& counts) {
	if (counts.empty()) return std::string(StorageSaver::EmptyRecord);
	std::string out;
	for (const auto& [kind, count] : counts) {
		if (!out.empty()) out += ",";
		out += kind->id + ":" + Engine::FormatInt(count);
	}
	return out;
}

std::string StorageSaver::OnSave() {
	Storage* s = storage.Get();
	return s ? StorageRecord(s->Resources()) : std::string(EmptyRecord);
}

const ResourceSO* StorageSaver::FindKind(std::string_view id) const {
	for (const ResourceSO* kind : possibleResources)
		if (kind && kind->id == id) return kind;
	return nullptr;
}

namespace {

void RemoveAll(std::string& text, std::string_view what) {
	for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
}

}  // namespace

void StorageSaver::OnLoad(const std::string& data) {
	Storage* s = storage.Get();
	if (!s) return;
	s->Clear();
	std::string text = data;
	RemoveAll(text, EmptyRecord);
	if (text.empty()) return;
	for (const std::string& piece : Engine::Split(text, ',')) {
		std::vector<std::string> pair = Engine::Split(piece, ':');
		std::optional<int> count = pair.size() == 2 ? Engine::TryParseInt(pair[1]) : std::nullopt;
		if (!count || *count <= 0 || *count > MaxCount) {
			// A hand-edited or truncated record: keep what can be read rather than lose the bag. A
			// count of none or fewer would be stored as an entry no item stands for.
			Engine::Log::Warning(std::string(MalformedLine) + piece);
			continue;
		}
		if (const ResourceSO* kind = FindKind(pair[0])) s->Put(kind, *count);
	}
}
