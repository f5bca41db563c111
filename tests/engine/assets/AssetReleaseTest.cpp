// Releasing what no live object holds: the cache drops an asset once nothing outside it holds
// the asset (and then what that asset alone held), keeps prefabs and data assets for the run,
// and an asset loaded again after its release is the same as before.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DataAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"
#include "tests/support/TestRuntime.h"

namespace engine::testing {
namespace {

using ::testing::Contains;
using ::testing::Not;

class AssetReleaseTest : public ::testing::Test {
 protected:
  AssetDatabase& assets() { return test.runtime().assets; }
  std::vector<std::string> Cached() { return test.runtime().assets.CachedPaths(); }
  // Lets go of `asset` (held by the caller only), has the cache release it and loads its path again.
  template <class T>
  std::shared_ptr<T> LoadedAgainAfterRelease(std::shared_ptr<T> asset) {
    const std::string path = asset->path();
    const std::weak_ptr<T> first = asset;
    asset.reset();
    assets().ReleaseUnused();
    EXPECT_TRUE(first.expired()) << "released";
    return assets().Load<T>(path);
  }
  TestRuntime test{TestAssets()};
};

TEST_F(AssetReleaseTest, AnAssetGoesOnlyOnceNothingHoldsItAndWhatItHeldGoesWithIt) {
  auto material = assets().Load<Material>("materials/picture.json");  // holds sprites/quadrants.svg
  auto sprite = assets().Load<Sprite>("sprites/white.svg");           // holds its texture
  ASSERT_TRUE(material && sprite);
  EXPECT_EQ(assets().ReleaseUnused(), 0);
  EXPECT_THAT(Cached(), Contains("sprites/quadrants.svg"));

  material.reset();
  EXPECT_EQ(assets().ReleaseUnused(), 2) << "the material, then the texture only it held";
  EXPECT_THAT(Cached(), Not(Contains("materials/picture.json")));
  EXPECT_THAT(Cached(), Not(Contains("sprites/quadrants.svg")));
  const std::vector<std::string> left = Cached();
  EXPECT_EQ(std::count(left.begin(), left.end(), "sprites/white.svg"), 2) << "the sprite and its texture";

  const std::weak_ptr<Texture2D> texture = sprite->texture();
  sprite.reset();
  EXPECT_EQ(assets().ReleaseUnused(), 2);
  EXPECT_TRUE(texture.expired()) << "the pixels are given back";
}

TEST_F(AssetReleaseTest, AnAssetCachedAsTwoTypesGoesOnceNothingElseHoldsIt) {
  auto texture = assets().Load<Texture>("sprites/stripe.svg");  // cached as a Texture and a Texture2D
  ASSERT_TRUE(texture);
  EXPECT_EQ(assets().ReleaseUnused(), 0);
  texture.reset();
  EXPECT_EQ(assets().ReleaseUnused(), 2);
  EXPECT_THAT(Cached(), Not(Contains("sprites/stripe.svg")));
}

TEST_F(AssetReleaseTest, PrefabsAndDataAssetsStayForTheRun) {
  ASSERT_TRUE(assets().Load<Prefab>("prefabs/Marker.json"));
  ASSERT_TRUE(assets().Load<DataAsset>("data/TestViewTable.json"));
  const std::vector<std::string> before = Cached();
  EXPECT_EQ(assets().ReleaseUnused(), 0);
  EXPECT_EQ(Cached(), before);
}

TEST_F(AssetReleaseTest, APictureLoadedAgainAfterItsReleaseHasTheSamePixels) {
  for (const std::string path : {"sprites/quadrants.svg", "sprites/stripe.svg", "sprites/corner.svg"}) {
    SCOPED_TRACE(path);
    auto texture = assets().Load<Texture2D>(path);
    ASSERT_TRUE(texture);
    const std::vector<uint8_t> pixels(texture->GetRawTextureData().begin(), texture->GetRawTextureData().end());
    auto again = LoadedAgainAfterRelease(std::move(texture));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->width() * again->height() * 4, static_cast<int>(pixels.size()));
    EXPECT_TRUE(std::ranges::equal(again->GetRawTextureData(), pixels));
    EXPECT_TRUE(again->svgSource()) << "still drawn crisp at other sizes";
  }
}

TEST_F(AssetReleaseTest, ASoundLoadedAgainAfterItsReleaseHasTheSameSamples) {
  for (const std::string path : {"audio/beep.json", "audio/chime.json"}) {
    SCOPED_TRACE(path);
    auto clip = assets().Load<AudioClip>(path);
    ASSERT_TRUE(clip);
    const std::vector<float> samples = clip->data();
    ASSERT_FALSE(samples.empty());
    auto again = LoadedAgainAfterRelease(std::move(clip));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->samples(), static_cast<int64_t>(samples.size()));
    EXPECT_EQ(again->data(), samples) << "bit for bit";
  }
}

}  // namespace
}  // namespace engine::testing
