/*
 * Turns parsed JSON into live objects in two passes. The first walks the tree: BuildObject creates
 * or copies a detached object, fills it and recurses through ReadChildren, while the FileReader
 * passed along collects ids, pending references and the location for messages. The second,
 * ResolveReferences, connects ids once their targets exist. Roots are placed in a scene after
 * that, because placing lets hooks run and they need connected fields. A problem is logged and its
 * piece skipped, so the rest still loads. The prefab and data-asset loaders registered here use
 * the same reader.
 */
#include "engine/scene/SceneLoader.h"

#include <unordered_map>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/LayerNames.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {

using nlohmann::json;

// Reads one file: keeps the location for messages, the ids of the file's objects and
// components, and the references to resolve once everything is built.
class FileReader final : public FieldReader {
 public:
  FileReader(World& world, std::string file) : world_(world), file_(std::move(file)) {}

  // Puts file and location before the message, as in "scenes/a.json: Panel/Image.color: ...", and
  // counts the problem. The location is the stack as it stands now, so this suits errors found
  // during the walk.
  void Error(std::string_view message) override {
    std::string text = file_ + ": ";
    const std::string location = Location();
    if (!location.empty()) text += location + ": ";
    text += message;
    LogError(text);
    ++errorCount_;
  }

  // Objects, components and fields share one stack; each push needs exactly one PopLocation on
  // every path out, or later messages name the wrong place.
  void PushLocation(std::string_view segment) override { Push(segment, Kind::Field); }
  void PopLocation() override { location_.pop_back(); }
  void PushObject(std::string_view name) { Push(name, Kind::Object); }
  void PushComponent(std::string_view type) { Push(type, Kind::Component); }

  // A null leaves the field as it is. A prefab reference is settled here, since loading it yields
  // a finished template, while an id may belong to an entry further down the file and waits in
  // pending_. The size check allows no extra keys: {"ref": 3, "x": 1} is reported as malformed.
  void ReadReference(const json& value, std::function<Object*(Object*)> accept, std::string_view wanted,
                     std::function<void(Object*)> assign) override {
    if (value.is_null()) return;
    if (value.is_object() && value.size() == 1 && value.contains("prefab") && value["prefab"].is_string()) {
      auto prefab = world_.assets.Load<Prefab>(value["prefab"].get<std::string>());
      if (!prefab || !prefab->root) {
        Error("prefab '" + value["prefab"].get<std::string>() + "' could not be loaded");
        return;
      }
      Object* accepted = accept(prefab->root.Get());
      if (!accepted) Error("prefab '" + value["prefab"].get<std::string>() + "' has no " + std::string(wanted));
      else assign(accepted);
      return;
    }
    if (!(value.is_object() && value.size() == 1 && value.contains("ref") && value["ref"].is_number_integer())) {
      Error("expected a reference {\"ref\": id}, {\"prefab\": path} or null");
      return;
    }
    // The location is copied as text now, because the stack will have been popped by the time the
    // id is resolved.
    pending_.push_back(PendingReference{value["ref"].get<int>(), std::move(accept), std::string(wanted),
                                        std::move(assign), Location()});
  }

  std::shared_ptr<Asset> LoadAsset(std::string_view path, const std::type_info& type) override {
    auto asset = world_.assets.Load(path, type);
    if (!asset) Error("asset '" + std::string(path) + "' could not be loaded");
    return asset;
  }

  // Ids are optional, and objects and components of a file share one set. emplace keeps the first
  // holder: if two entries say id 7, the second is reported and references to 7 reach the first.
  void RegisterId(const json& entry, Object& object) {
    if (!entry.contains("id")) return;
    if (!entry["id"].is_number_integer()) {
      Error("'id' must be a whole number");
      return;
    }
    const int id = entry["id"].get<int>();
    if (!ids_.emplace(id, &object).second) Error("id " + std::to_string(id) + " is used twice");
  }

  // Must run after the last RegisterId, since an id missing from ids_ at this point counts as an
  // error. A reference that fails is skipped without touching its field; the others are still
  // assigned.
  void ResolveReferences() {
    for (auto& reference : pending_) {
      auto it = ids_.find(reference.id);
      const std::string problem =
          it == ids_.end() ? "no object or component has id " + std::to_string(reference.id) : "";
      Object* accepted = it == ids_.end() ? nullptr : reference.accept(it->second);
      if (!accepted) {
        const std::string message =
            problem.empty() ? "id " + std::to_string(reference.id) + " is not a " + reference.wanted : problem;
        // Logged directly rather than through Error, which would use the current stack instead of
        // the location saved with the reference.
        LogError(file_ + ": " + reference.location + ": " + message);
        ++errorCount_;
        continue;
      }
      reference.assign(accepted);
    }
    pending_.clear();
  }

  int errorCount() const { return errorCount_; }
  World& world() { return world_; }

 private:
  enum class Kind { Object, Component, Field };
  struct PendingReference {
    int id;
    std::function<Object*(Object*)> accept;
    std::string wanted;
    std::function<void(Object*)> assign;
    std::string location;
  };

  void Push(std::string_view segment, Kind kind) { location_.emplace_back(std::string(segment), kind); }

  // "Panel/Star1/Image.color", "Ring2/Lv3_Ring.points[2]"
  std::string Location() const {
    std::string text;
    Kind previous = Kind::Object;
    for (const auto& [segment, kind] : location_) {
      // An index such as "[2]" follows without a separator, a field joins its component or outer
      // field with ".", and the rest join with "/". Star1 (object), Image (component), color
      // (field) give "Star1/Image.color"; a field directly under an object, such as layer, gives
      // "Star1/layer".
      if (!text.empty() && !(kind == Kind::Field && segment.starts_with("["))) {
        text += (kind == Kind::Field && previous != Kind::Object) ? "." : "/";
      }
      text += segment;
      previous = kind;
    }
    return text;
  }

  World& world_;
  std::string file_;
  std::vector<std::pair<std::string, Kind>> location_;
  std::unordered_map<int, Object*> ids_;
  std::vector<PendingReference> pending_;
  // Counts this file's own problems; a prefab loaded on the way has a reader of its own.
  int errorCount_ = 0;
};

// Keeps an object's name on the location stack for one scope, so an early return or continue
// cannot leave it there. The reader must outlive it.
class ScopedObject {
 public:
  ScopedObject(FileReader& reader, std::string_view name) : reader_(reader) { reader_.PushObject(name); }
  ~ScopedObject() { reader_.PopLocation(); }
  ScopedObject(const ScopedObject&) = delete;
  ScopedObject& operator=(const ScopedObject&) = delete;

 private:
  FileReader& reader_;
};

const std::vector<std::string>& ObjectKeys() {
  static const std::vector<std::string> keys = {"id", "name", "tag", "layer", "active", "transform",
                                                "rectTransform", "components", "children", "prefab",
                                                "overrides"};
  return keys;
}

void ReadLayer(const json& value, GameObject& object, FileReader& reader) {
  FieldLocation location(reader, "layer");
  if (value.is_number_integer()) {
    object.SetLayer(value.get<int>());
  } else if (value.is_string()) {
    const int layer = reader.world().layers.NameToLayer(value.get<std::string>());
    if (layer < 0) reader.Error("unknown layer '" + value.get<std::string>() + "'");
    else object.SetLayer(layer);
  } else {
    reader.Error("expected a layer number or name");
  }
}

void ReadComponentFields(const json& fields, const TypeInfo& type, Component& component, FileReader& reader) {
  if (!fields.is_object()) {
    FieldLocation location(reader, "fields");
    reader.Error("expected an object of fields");
    return;
  }
  ReadRecord(type, &component, fields, reader);
}

void ReadComponents(const json& list, GameObject& object, FileReader& reader) {
  if (!list.is_array()) {
    FieldLocation location(reader, "components");
    reader.Error("expected a list of components");
    return;
  }
  for (const json& entry : list) {
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
      FieldLocation location(reader, "components");
      reader.Error("each component needs a \"type\" name");
      continue;
    }
    const std::string typeName = entry["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Global().Find(typeName);
    if (!type || !type->createComponent) {
      reader.PushComponent(typeName);
      reader.Error("unknown component type '" + typeName + "'");
      reader.PopLocation();
      continue;
    }
    Component* component = object.AddComponent(*type);
    if (!component) continue;
    reader.RegisterId(entry, *component);
    reader.PushComponent(typeName);
    if (entry.contains("fields")) ReadComponentFields(entry["fields"], *type, *component, reader);
    reader.PopLocation();
  }
}

// Fields are read with the type the object's transform really has, not the one the key suggests;
// this matters for a prefab copy, whose transform came from the template. If an entry has both
// keys, rectTransform wins.
void ReadTransform(const json& entry, GameObject& object, FileReader& reader) {
  const char* key = entry.contains("rectTransform") ? "rectTransform" : "transform";
  if (!entry.contains(key)) return;
  const TypeInfo* type = object.transform().typeInfo();
  reader.PushComponent(type ? type->name : "Transform");
  if (type) ReadComponentFields(entry[key], *type, object.transform(), reader);
  reader.PopLocation();
}

// Changes fields of components that already exist under root and adds none. An empty or absent
// path means root itself.
void ReadOverrides(const json& list, GameObject& root, FileReader& reader) {
  if (!list.is_array()) {
    reader.Error("'overrides' must be a list");
    return;
  }
  for (const json& entry : list) {
    if (!entry.is_object() || !entry.contains("component") || !entry["component"].is_string()) {
      reader.Error("each override needs \"component\" (and \"path\" for a child, \"fields\")");
      continue;
    }
    const std::string path = entry.value("path", "");
    Transform* target = path.empty() ? &root.transform() : root.transform().Find(path);
    ScopedObject scope(reader, path);
    if (!target) {
      reader.Error("the prefab has no child '" + path + "'");
      continue;
    }
    const std::string typeName = entry["component"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Global().Find(typeName);
    Component* component = nullptr;
    for (Component* candidate : target->gameObject().components()) {
      // Takes the first component whose type is, or derives from, the named one, so an override
      // may name a base type. The fields are then read with the component's actual type, which
      // lets them include those of the derived type.
      if (type && candidate->typeInfo() && candidate->typeInfo()->IsA(*type)) {
        component = candidate;
        break;
      }
    }
    reader.PushComponent(typeName);
    if (!component) reader.Error("no such component on the prefab object");
    else ReadComponentFields(entry.value("fields", json::object()), *component->typeInfo(), *component, reader);
    reader.PopLocation();
  }
}

GameObject* BuildObject(const json& entry, FileReader& reader);

void ReadChildren(const json& list, GameObject& parent, FileReader& reader) {
  if (!list.is_array()) {
    reader.Error("'children' must be a list of objects");
    return;
  }
  for (const json& child : list) {
    // The child arrives with its own subtree already built. Passing false keeps the local pose
    // read from the file. A child that could not be built is left out and its siblings go on.
    if (GameObject* built = BuildObject(child, reader)) built->transform().SetParent(&parent.transform(), false);
  }
}

// Returns null when the entry is not an object or its prefab fails to load, and its children are
// then dropped too. Overrides come after components, so an added component can be a match, and
// before children, so a path finds what the prefab brought, not the children listed in this entry.
GameObject* BuildObject(const json& entry, FileReader& reader) {
  if (!entry.is_object()) {
    reader.Error("expected an object entry");
    return nullptr;
  }
  const std::string name = entry.contains("name") && entry["name"].is_string()
                               ? entry["name"].get<std::string>()
                               : "GameObject";
  ScopedObject scope(reader, name);
  for (const auto& [key, value] : entry.items()) {
    if (std::find(ObjectKeys().begin(), ObjectKeys().end(), key) == ObjectKeys().end()) {
      reader.Error("unknown key '" + key + "'");
    }
  }
  if (entry.contains("name") && !entry["name"].is_string()) reader.Error("'name' must be a string");

  GameObject* object = nullptr;
  if (entry.contains("prefab")) {
    const std::string path = entry["prefab"].is_string() ? entry["prefab"].get<std::string>() : "";
    auto prefab = path.empty() ? nullptr : reader.world().assets.Load<Prefab>(path);
    if (!prefab || !prefab->root) {
      reader.Error("prefab '" + path + "' could not be loaded; the object is left out");
      return nullptr;
    }
    object = InstantiateDetached(*prefab->root);
    // An entry without a name takes the template's, so the "GameObject" fallback serves only as
    // location text here.
    object->SetName(entry.contains("name") && entry["name"].is_string() ? name : prefab->root->name());
  } else {
    const bool isRect = entry.contains("rectTransform");
    const TypeInfo* transformType = TypeRegistry::Global().Find(isRect ? "RectTransform" : "Transform");
    if (!transformType) {
      reader.Error("RectTransform is not available; a plain Transform is used");
      transformType = TypeRegistry::Global().Find<Transform>();
    }
    object = GameObject::CreateDetached(name, *transformType);
  }
  // For a prefab entry the id stands for the root of the copy, so references to it in this file do
  // not reach the template.
  reader.RegisterId(entry, *object);
  if (entry.contains("tag")) {
    if (entry["tag"].is_string()) object->SetTag(entry["tag"].get<std::string>());
    else reader.Error("'tag' must be a string");
  }
  if (entry.contains("layer")) ReadLayer(entry["layer"], *object, reader);
  if (entry.contains("active")) {
    if (entry["active"].is_boolean()) object->SetActive(entry["active"].get<bool>());
    else reader.Error("'active' must be true or false");
  }
  ReadTransform(entry, *object, reader);
  if (entry.contains("components")) ReadComponents(entry["components"], *object, reader);
  if (entry.contains("overrides")) ReadOverrides(entry["overrides"], *object, reader);
  if (entry.contains("children")) ReadChildren(entry["children"], *object, reader);
  return object;
}

// Passing false turns parse exceptions off, so bad JSON comes back as a discarded value. The shape
// of the content is left to each caller to check.
std::optional<json> ParseFile(World& world, const std::string& assetPath) {
  auto text = world.assets.ReadText(assetPath);
  if (!text) return std::nullopt;
  json parsed = json::parse(*text, nullptr, false);
  if (parsed.is_discarded()) {
    LogError(assetPath + ": not valid JSON (check for a missing comma or bracket)");
    return std::nullopt;
  }
  return parsed;
}

std::shared_ptr<Asset> LoadPrefabAsset(AssetDatabase&, const std::string& path) {
  World& world = World::Current();
  GameObject* root = LoadPrefabTemplate(world, path);
  if (!root) return nullptr;
  auto prefab = std::make_shared<Prefab>();
  prefab->root = Ref<GameObject>(root);
  return prefab;
}

// No ids are registered here, so a {"ref": id} field ends as a logged error, while prefab
// references work as in a scene. After field problems the asset is still returned.
std::shared_ptr<Asset> LoadDataAsset(AssetDatabase&, const std::string& path) {
  World& world = World::Current();
  auto file = ParseFile(world, path);
  if (!file) return nullptr;
  // is_object has to be tested first, since indexing an array by key throws. On an object a
  // missing key becomes null, which is not a string.
  if (!file->is_object() || !(*file)["type"].is_string()) {
    LogError(path + ": a data asset needs {\"type\": \"TypeName\", \"fields\": {...}}");
    return nullptr;
  }
  const std::string typeName = (*file)["type"].get<std::string>();
  const TypeInfo* type = TypeRegistry::Global().Find(typeName);
  if (!type || !type->createDataAsset) {
    LogError(path + ": '" + typeName + "' is not a data-asset type");
    return nullptr;
  }
  std::shared_ptr<DataAsset> asset = type->createDataAsset();
  FileReader reader(world, path);
  if (file->contains("fields")) ReadRecord(*type, asset.get(), (*file)["fields"], reader);
  reader.ResolveReferences();
  return asset;
}

// Runs as this unit's globals are initialised, so no explicit call registers the loaders; the
// constant exists to hold the lambda's run.
[[maybe_unused]] const bool loadersRegistered = [] {
  AssetDatabase::RegisterLoader(typeid(Prefab), LoadPrefabAsset);
  AssetDatabase::RegisterLoader(typeid(DataAsset), LoadDataAsset);
  return true;
}();

}  // namespace

bool LoadSceneFile(World& world, const std::string& assetPath, Scene& scene) {
  auto file = ParseFile(world, assetPath);
  if (!file) return false;
  if (!file->is_object() || !file->contains("objects") || !(*file)["objects"].is_array()) {
    LogError(assetPath + ": a scene file needs {\"objects\": [...]}");
    return false;
  }
  FileReader reader(world, assetPath);
  std::vector<GameObject*> roots;
  for (const json& entry : (*file)["objects"]) {
    if (GameObject* built = BuildObject(entry, reader)) roots.push_back(built);
  }
  // After all roots are built, so objects may refer to each other across roots; before
  // PlaceInScene, so Awake and OnEnable find their references set.
  reader.ResolveReferences();
  for (GameObject* root : roots) root->PlaceInScene(scene);
  if (reader.errorCount() > 0) {
    LogWarning(assetPath + ": loaded with " + std::to_string(reader.errorCount()) + " problem(s) above");
  }
  return true;
}

// Null also comes back when the root entry itself cannot be built, as when the prefab it is based
// on fails to load.
GameObject* LoadPrefabTemplate(World& world, const std::string& assetPath) {
  auto file = ParseFile(world, assetPath);
  if (!file) return nullptr;
  if (!file->is_object() || !file->contains("root") || !(*file)["root"].is_object()) {
    LogError(assetPath + ": a prefab file needs {\"root\": {...object...}}");
    return nullptr;
  }
  FileReader reader(world, assetPath);
  GameObject* root = BuildObject((*file)["root"], reader);
  reader.ResolveReferences();
  if (root) root->PlaceInScene(world.scenes.templateScene());
  return root;
}

}  // namespace engine
