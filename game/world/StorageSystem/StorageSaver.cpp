#include "game/world/StorageSystem/StorageSaver.h"

#include <cmath>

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
	for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
		text.erase(at, what.size());
}

} // namespace

void StorageSaver::OnLoad(const std::string& data) {
	Storage* s = storage.Get();
	if (!s) return;
	s->Clear();
	std::string text = data;
	RemoveAll(text, EmptyRecord);
	if (text.empty()) return;
	for (const std::string& piece : Engine::Split(text, ',')) {
		std::vector<std::string> pair = Engine::Split(piece, ':');
		const std::optional<double> number =
		    pair.size() == 2 ? Engine::TryParseDouble(pair[1], Engine::Culture::Invariant()) : std::nullopt;
		if (!number || std::trunc(*number) != *number) {
			// A hand-edited or truncated record: keep what can be read rather than lose the bag.
			Engine::Log::Warning(std::string(MalformedLine) + piece);
			continue;
		}
		const ResourceSO* kind = FindKind(pair[0]);
		if (!kind) continue;
		const std::optional<int> count = StoredCount(pair[1], s->CountOf(kind));
		if (!count)
			Engine::Log::Error(std::string(CountOutOfRangeLine) + piece);
		else if (*count == 0)
			// The game never writes an empty entry: it would stand for no item.
			Engine::Log::Warning(std::string(MalformedLine) + piece);
		else
			s->Put(kind, *count);
	}
}

// A count below zero, or one that would carry the kind's total past MaxCount, was never written by
// the game; loading it would build that many objects (or wrap the total).
std::optional<int> StoredCount(std::string_view text, int already) {
	std::optional<int> count = Engine::TryParseInt(text, Engine::Culture::Invariant());
	if (!count || *count < 0 || *count > StorageSaver::MaxCount - already) return std::nullopt;
	return count;
}
