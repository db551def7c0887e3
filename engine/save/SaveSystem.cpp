#include "engine/save/SaveSystem.h"

#include "engine/prefs/PrefsSystem.h"
#include "engine/save/ISaveable.h"
#include "engine/util/Log.h"

#include <fmt/format.h>

namespace Engine {

namespace {

RecordStore& Records() {
	return Runtime::Current().Get<PrefsSystem>().Records();
}

template <class F> void VisitTree(SceneObject& object, F& visit) {
	visit(object);
	for (Transform* child : object.GetTransform().Children())
		if (child->GetObject().IsAlive()) VisitTree(child->GetObject(), visit);
}

// The "#n" of a component among same-typed ones on its object.
int TypeIndexOf(const Component& component) {
	int index = 0;
	for (const auto& c : component.GetObject().Components()) {
		if (c.get() == &component) break;
		if (c->IsAlive() && c->TypeName() == component.TypeName()) ++index;
	}
	return index;
}

std::string KeyFor(const std::string& id, const Component& component) {
	std::string key = id + "/" + std::string(component.TypeName());
	if (int n = TypeIndexOf(component); n > 0) key += "#" + std::to_string(n);
	return key;
}

} // namespace

// --- facade ----------------------------------------------------------------------------------

void SaveSystem::SaveAll() {
	Runtime& rt = Runtime::Current();
	SaveSystem& self = rt.Get<SaveSystem>();
	self.Save(rt.ActiveScene());
	self.Save(rt.KeptScene());
}

void SaveSystem::SaveScene(Scene& scene) {
	Runtime::Current().Get<SaveSystem>().Save(scene);
}

void SaveSystem::LoadScene(Scene& scene) {
	Runtime::Current().Get<SaveSystem>().Load(scene);
}

std::optional<std::string> SaveSystem::GetRecord(std::string_view key) {
	return Records().Get(key);
}

void SaveSystem::DeleteAll() {
	Records().DeleteAll();
}

std::string SaveSystem::ObjectId(const SceneObject& object) {
	SaveSystem& self = Runtime::Current().Get<SaveSystem>();
	return self.IdIn(object, self.SceneNameOf(object.GetScene()));
}

std::string SaveSystem::RecordKey(const Component& component) {
	if (!dynamic_cast<const ISaveable*>(&component)) return "";
	std::string id = ObjectId(component.GetObject());
	return id.empty() ? id : KeyFor(id, component);
}

// --- hooks -----------------------------------------------------------------------------------

void SaveSystem::SceneBuilt(Scene& scene) {
	// Fix every path now, before OnLoad or Awake can add, remove or move anything.
	auto fix = [&](SceneObject& o) {
		if (o.FromSceneBuild()) paths.insert_or_assign(o.CreationId(), ComputePath(o));
		// Saveables added before this system existed.
		for (const auto& c : o.Components())
			if (auto* saveable = c->IsAlive() ? dynamic_cast<ISaveable*>(c.get()) : nullptr)
				Track(*c, *saveable);
	};
	for (SceneObject* root : scene.RootObjects())
		VisitTree(*root, fix);
	Load(scene);
}

void SaveSystem::ComponentAttached(Component& component) {
	if (auto* saveable = dynamic_cast<ISaveable*>(&component)) Track(component, *saveable);
}

void SaveSystem::Track(Component& component, ISaveable& saveable) {
	if (knownIndex.contains(&component)) return;
	knownIndex.emplace(&component, known.size());
	Known k;
	k.component = &component;
	k.saveable = &saveable;
	known.push_back(std::move(k));
}

void SaveSystem::SceneUnloading(Scene& scene) {
	Save(scene);
}

void SaveSystem::ObjectDestroyed(Object& object) {
	if (dynamic_cast<SceneObject*>(&object)) {
		paths.erase(object.CreationId());
		return;
	}
	auto it = knownIndex.find(static_cast<const Component*>(dynamic_cast<Component*>(&object)));
	if (it == knownIndex.end()) return;
	// Swap-remove; the order of the rest only decides which of two saveables sharing a key wins.
	const size_t at = it->second;
	knownIndex.erase(it);
	if (at + 1 != known.size()) {
		known[at] = std::move(known.back());
		knownIndex[known[at].component] = at;
	}
	known.pop_back();
	++keyStamp;
}

void SaveSystem::ApplicationPause(bool paused) {
	if (paused) SaveAll();
}

void SaveSystem::Shutdown() {
	SaveAll();
}

// --- saving and loading ------------------------------------------------------------------------

void SaveSystem::FrameEnd() {
	Runtime& rt = Runtime::Current();
	SaveScenes(rt.ActiveScene(), &rt.KeptScene());
}

void SaveSystem::Save(Scene& scene) {
	SaveScenes(scene, nullptr);
}

// Only records whose text changed are written, so a frame that changed nothing costs no write and
// the end-of-frame pass can run every frame. One walk of the saveables sorts out both scenes a frame
// saves; keys are worked out again only when something could have moved them, and with them which
// ones two saveables share; only those pay for the check. The second scene is saved after the
// first one's write, as if saved on its own.
void SaveSystem::SaveScenes(Scene& first, Scene* second) {
	// The store's system is looked up once: this pass runs every frame.
	if (!prefs) prefs = &Runtime::Current().Get<PrefsSystem>();
	bool firstKeysMoved = false, secondKeysMoved = false;
	inScene.clear();
	inSecond.clear();
	for (Known& k : known) {
		const Scene* scene = &k.component->GetObject().GetScene();
		if (scene == &first) {
			if (KeyMoved(k, first)) {
				firstKeysMoved = true;
				WorkOutKey(k, first);
			}
			inScene.push_back(&k);
		} else if (scene == second) {
			if (KeyMoved(k, *second)) {
				secondKeysMoved = true;
				WorkOutKey(k, *second);
			}
			inSecond.push_back(&k);
		}
	}
	if (firstKeysMoved) MarkSharedKeys(first);
	if (secondKeysMoved) MarkSharedKeys(*second);
	WriteChanged(inScene);
	WriteChanged(inSecond);
}

void SaveSystem::WriteChanged(const std::vector<Known*>& saveables) {
	RecordStore& records = prefs->Records();
	RecordStore::Batch batch;
	std::set<std::string_view> seen;
	// The saveables only answer here (they change nothing), so `known` holds still under this loop.
	for (Known* each : saveables) {
		Known& k = *each;
		const std::string& key = k.key;
		if (key.empty()) continue; // made at run time
		std::optional<uint64_t> inputs;
		if (!k.sharesKey) {
			// The usual frame: what the record is made from did not change, and the store was seen
			// holding its text with no write or deletion since. It stands whatever the save
			// condition says, so the condition is only asked when something may be written.
			inputs = k.saveable->RecordInputs();
			if (inputs && inputs == k.inputs && k.matchedAt == records.Changes()) continue;
			if (!k.saveable->OnSaveCondition()) continue;
		} else {
			if (!k.saveable->OnSaveCondition()) continue;
			// Once per key: the pass runs every frame.
			if (!seen.insert(key).second && sharedKeysReported.insert(key).second)
				Log::Warning(
				    fmt::format("SaveSystem: two saveables share the record key {}; the later wins", key));
			inputs = k.saveable->RecordInputs();
		}
		// A kept text the store was seen holding, with no write or deletion since, needs no compare.
		if (!Refresh(k, inputs) && !k.sharesKey && k.matchedAt == records.Changes()) continue;
		const std::string* stored = StoredText(k, records);
		if (!stored || *stored != k.text) {
			batch.insert_or_assign(key, k.text);
		} else {
			k.matchedAt = records.Changes();
			if (k.sharesKey) batch.erase(key); // an earlier saveable on this key must not overwrite this one
		}
	}
	records.WriteAll(batch);
}

// Asked again only when the saveable cannot say what its record is made from, or that changed.
inline bool SaveSystem::Refresh(Known& k, std::optional<uint64_t> inputs) {
	if (inputs && inputs == k.inputs) return false;
	k.saveable->WriteRecord(k.text);
	k.inputs = inputs;
	return true;
}

void SaveSystem::MarkSharedKeys(const Scene& scene) {
	std::unordered_map<std::string_view, Known*> first;
	for (Known& k : known) {
		if (&k.component->GetObject().GetScene() != &scene) continue;
		k.sharesKey = false;
		if (k.key.empty()) continue;
		auto [it, added] = first.emplace(k.key, &k);
		if (!added) k.sharesKey = it->second->sharesKey = true;
	}
}

const std::string* SaveSystem::StoredText(Known& k, const RecordStore& records) {
	if (!k.stored || k.storedDeletions != records.Deletions()) {
		k.stored = records.Find(k.key);
		k.storedDeletions = records.Deletions();
	}
	return k.stored;
}

void SaveSystem::Load(Scene& scene) {
	RecordStore& records = Records();
	if (records.Count() == 0) return;
	// Keys first: what one OnLoad creates or destroys must not change another's key.
	std::vector<Entry> entries = Collect(scene, SceneNameOf(scene));
	for (const Entry& e : entries) {
		if (!e.component->IsAlive()) continue; // an earlier OnLoad destroyed it
		std::optional<std::string> text = records.Get(e.key);
		// An object kept across loads last saved under "Kept"; its first load is in its own scene.
		if (!text && e.component->GetObject().SaveId().empty())
			text = records.Get(KeyFor(IdIn(e.component->GetObject(), KeptSceneName), *e.component));
		if (text) e.saveable->OnLoad(*text);
	}
}

std::vector<SaveSystem::Entry> SaveSystem::Collect(Scene& scene, std::string_view sceneName) {
	std::vector<Entry> out;
	auto collect = [&](SceneObject& o) {
		std::string id;
		for (const auto& c : o.Components()) {
			auto* saveable = c->IsAlive() ? dynamic_cast<ISaveable*>(c.get()) : nullptr;
			if (!saveable) continue;
			if (id.empty()) id = IdIn(o, sceneName);
			if (id.empty()) return; // made at run time
			out.push_back({c.get(), saveable, KeyFor(id, *c)});
		}
	};
	for (SceneObject* root : scene.RootObjects())
		VisitTree(*root, collect);
	return out;
}

inline bool SaveSystem::KeyMoved(const Known& k, const Scene& scene) const {
	return k.keyStamp != keyStamp || k.keyScene != &scene || k.keySaveId != k.component->GetObject().SaveId();
}

void SaveSystem::WorkOutKey(Known& k, const Scene& scene) {
	const SceneObject& o = k.component->GetObject();
	k.stored = nullptr;
	k.matchedAt = 0;
	std::string id = IdIn(o, SceneNameOf(scene));
	k.key = id.empty() ? id : KeyFor(id, *k.component);
	k.keyScene = &scene;
	k.keySaveId = o.SaveId();
	k.keyStamp = keyStamp;
}

std::string SaveSystem::IdIn(const SceneObject& object, std::string_view sceneName) {
	if (!object.SaveId().empty()) return object.SaveId();
	if (!object.FromSceneBuild()) return "";
	return std::string(sceneName) + "/" + PathOf(object);
}

std::string_view SaveSystem::SceneNameOf(const Scene& scene) const {
	Runtime& rt = Runtime::Current();
	return &scene == &rt.KeptScene() ? KeptSceneName : std::string_view(scene.Name());
}

const std::string& SaveSystem::PathOf(const SceneObject& object) {
	auto it = paths.find(object.CreationId());
	// Missing only when this system was made after the scene was built; the present shape is all
	// there is to go on then.
	if (it == paths.end()) it = paths.emplace(object.CreationId(), ComputePath(object)).first;
	return it->second;
}

std::string SaveSystem::ComputePath(const SceneObject& object) const {
	Transform* parent = object.GetTransform().Parent();
	std::vector<SceneObject*> siblings;
	if (parent) {
		for (Transform* t : parent->Children())
			siblings.push_back(&t->GetObject());
	} else {
		siblings = object.GetScene().RootObjects();
	}
	// Only scene siblings count, so an object made at run time never shifts a scene object's id.
	int earlier = 0;
	for (SceneObject* s : siblings) {
		if (s == &object) break;
		if (s->IsAlive() && s->FromSceneBuild() && s->Name() == object.Name()) ++earlier;
	}
	std::string own = object.Name();
	if (earlier > 0) own += "[" + std::to_string(earlier) + "]";
	return parent ? ComputePath(parent->GetObject()) + "/" + own : own;
}

} // namespace Engine
