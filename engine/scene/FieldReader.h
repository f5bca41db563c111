#pragma once
// FieldReader: what a field codec needs from whoever is reading a file (the scene and prefab
// loader, the data-asset loader): error reporting at the current location, references to
// objects of the same file resolved once the whole file is read, and assets by path.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Asset;
class Object;

class FieldReader {
 public:
  virtual ~FieldReader() = default;

  // Reports a problem at the current location ("file: Object/Path/Component.field: message").
  virtual void Error(std::string_view message) = 0;
  // The location of what is read next (a field name or a list index); nested by the codecs.
  virtual void PushLocation(std::string_view segment) = 0;
  virtual void PopLocation() = 0;

  // Reads a reference ({"ref": id} or {"prefab": "prefabs/x.json"}; null for none) and calls
  // `assign` with the referenced object or component once the file is complete. `accept`
  // turns what was found into the wanted kind (null when it is not one) and `wanted` names that
  // kind for the error message.
  virtual void ReadReference(const nlohmann::json& value, std::function<Object*(Object*)> accept,
                             std::string_view wanted, std::function<void(Object*)> assign) = 0;

  // Loads the asset at `path`, checking it is of `type`; null (after an error) when it fails.
  virtual std::shared_ptr<Asset> LoadAsset(std::string_view path, const std::type_info& type) = 0;
};

// Pushes a location for the lifetime of the scope.
class FieldLocation {
 public:
  FieldLocation(FieldReader& reader, std::string_view segment) : reader_(reader) {
    reader_.PushLocation(segment);
  }
  ~FieldLocation() { reader_.PopLocation(); }
  FieldLocation(const FieldLocation&) = delete;
  FieldLocation& operator=(const FieldLocation&) = delete;

 private:
  FieldReader& reader_;
};

}  // namespace engine
