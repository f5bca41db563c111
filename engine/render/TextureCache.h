#pragma once
// TextureCache<Payload>: a backend's copies of textures, keyed by texture and variant (an SVG
// rasterised at another scale is another variant). It says when a copy must be (re)uploaded:
// the texture is new, its contentVersion changed, or its address now belongs to another
// texture. Copies no frame used for a while, or whose texture is gone, are released.
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <utility>

#include "engine/render/Texture.h"

namespace engine {

template <class Payload>
class TextureCache {
 public:
  struct Entry {
    std::weak_ptr<const void> lifetime;
    uint64_t version = 0;
    int lastUsedFrame = 0;
    Payload payload{};
  };

  // The entry for this texture and variant, and whether its payload must be uploaded again.
  std::pair<Entry*, bool> Use(const Texture& texture, int variant, int frame) {
    Entry& entry = entries_[Key{&texture, variant}];
    const std::weak_ptr<const void> lifetime = texture.lifetimeToken();
    const bool sameTexture = !entry.lifetime.owner_before(lifetime) && !lifetime.owner_before(entry.lifetime) &&
                             !entry.lifetime.expired();
    const bool stale = !sameTexture || entry.version != texture.contentVersion();
    entry.lifetime = lifetime;
    entry.version = texture.contentVersion();
    entry.lastUsedFrame = frame;
    return {&entry, stale};
  }

  // True when some variant of this texture holds its current content.
  bool HoldsCurrent(const Texture& texture) const {
    const std::weak_ptr<const void> lifetime = texture.lifetimeToken();
    for (auto it = entries_.lower_bound(Key{&texture, std::numeric_limits<int>::min()});
         it != entries_.end() && it->first.texture == &texture; ++it) {
      const Entry& entry = it->second;
      if (!entry.lifetime.owner_before(lifetime) && !lifetime.owner_before(entry.lifetime) && !entry.lifetime.expired() &&
          entry.version == texture.contentVersion()) {
        return true;
      }
    }
    return false;
  }

  // Releases (through `release(payload)`) copies unused for more than `idleFrames` frames and
  // copies of textures that are gone.
  template <class Release>
  void Evict(int frame, int idleFrames, Release&& release) {
    for (auto it = entries_.begin(); it != entries_.end();) {
      if (it->second.lifetime.expired() || frame - it->second.lastUsedFrame > idleFrames) {
        release(it->second.payload);
        it = entries_.erase(it);
      } else {
        ++it;
      }
    }
  }
  template <class Release>
  void Clear(Release&& release) {
    for (auto& [key, entry] : entries_) release(entry.payload);
    entries_.clear();
  }

  int size() const { return static_cast<int>(entries_.size()); }

 private:
  struct Key {
    const Texture* texture;
    int variant;
    bool operator<(const Key& other) const {
      return texture != other.texture ? std::less<const Texture*>()(texture, other.texture) : variant < other.variant;
    }
  };
  std::map<Key, Entry> entries_;
};

}  // namespace engine
