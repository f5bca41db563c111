#pragma once
// A stored preference keeps the type it was written with; readers of another type get their
// default.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace engine {

using PrefsValue = std::variant<int, float, std::string>;

// Hashes std::string and std::string_view alike, so lookups by string_view allocate nothing.
struct PrefsKeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

using PrefsMap = std::unordered_map<std::string, PrefsValue, PrefsKeyHash, std::equal_to<>>;

}  // namespace engine
