/*
 * Builds a tree of child objects from skeleton data and poses it from any number of animation
 * tracks. EnsureBuilt runs once and fills parts_ in the same order as the data's parts, which is
 * what lets Bind and FindPart go from a part to its object by index. Each Advance moves the
 * tracks, fires their events and completion callbacks, then writes the setup pose and the tracks
 * over it. Events and callbacks may change tracks or destroy the skeleton, so Advance checks for
 * both.
 */
#include "engine/anim/Skeleton.h"

#include "engine/anim/AnimationClip.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {
[[maybe_unused]] const auto registration = RegisterType<Skeleton>("Skeleton")
                                               .Base<Behaviour>()
                                               .Field("skeletonData", &Skeleton::skeletonData)
                                               .Field("animationName", &Skeleton::animationName)
                                               .Field("loop", &Skeleton::loop)
                                               .Field("timeScale", &Skeleton::timeScale)
                                               .Field("freeze", &Skeleton::freeze)
                                               .Field("unscaledTime", &Skeleton::unscaledTime)
                                               .Field("sortingLayerName", &Skeleton::sortingLayerName)
                                               .Field("sortingOrder", &Skeleton::sortingOrder);
}  // namespace

void Skeleton::Awake() { EnsureBuilt(); }

Transform& Skeleton::CreatePartsRoot() {
  GameObject* root = GameObject::Create(kPartsName);
  root->transform().SetParent(&transform(), false);
  return root->transform();
}

GameObject& Skeleton::CreatePart(const SkeletonPart& part, Transform& parent) {
  GameObject* object = GameObject::Create(part.name);
  object->transform().SetParent(&parent, false);
  auto* renderer = object->AddComponent<SpriteRenderer>();
  renderer->sprite = part.sprite;
  renderer->SetSortingLayerName(sortingLayerName);
  // The skeleton's order shifts all its parts together: 10 with a part order of 2 gives 12.
  renderer->sortingOrder = sortingOrder + part.order;
  return *object;
}

// Pointer arithmetic: `part` must be an element of built_->parts itself, not a copy.
size_t Skeleton::PartIndex(const SkeletonPart& part) const { return size_t(&part - built_->parts.data()); }

bool Skeleton::EnsureBuilt() {
  if (built_) return true;
  if (!skeletonData) return false;
  // Set before the rest because SetAnimation below calls EnsureBuilt again and must find it done.
  // Assigning other skeletonData later does not rebuild.
  built_ = skeletonData;
  Transform* root = transform().Find(kPartsName);
  if (!root) root = &CreatePartsRoot();
  for (const SkeletonPart& part : built_->parts) {
    Transform* parent = root;
    // A parent has to come before its children in the data, as its object is read from parts_
    // while that list is still growing. A part whose parent is not found hangs from the root.
    if (const SkeletonPart* parentPart = built_->FindPart(part.parent)) {
      parent = &parts_[PartIndex(*parentPart)]->transform();
    }
    // An object already there under that name is reused and keeps its own sprite and sorting.
    Transform* existing = parent->Find(part.name);
    parts_.emplace_back(existing ? &existing->gameObject() : &CreatePart(part, *parent));
  }
  setupBindings_ = Bind(*built_->setupPose);
  if (!animationName.empty()) SetAnimation(0, animationName, loop);
  return true;
}

std::vector<CurveBinding> Skeleton::Bind(const AnimationClip& clip) const {
  std::vector<CurveBinding> bindings;
  for (const PropertyCurve& curve : clip.curves) {
    // The loader keeps only curves of known parts.
    bindings.push_back(CurveBinding{&curve, parts_[PartIndex(*built_->FindPart(curve.target))]});
  }
  return bindings;
}

std::shared_ptr<TrackEntry> Skeleton::SetAnimation(int track, std::string_view name, bool loopIt) {
  std::shared_ptr<AnimationClip> clip;
  if (EnsureBuilt()) clip = built_->FindAnimation(name);
  if (!clip || track < 0) {
    LogWarning("Skeleton '" + this->name() + "': " +
               (track < 0 ? "track " + std::to_string(track) + " does not exist"
                          : "no animation named '" + std::string(name) + "'") +
               "; nothing changes");
    // The caller gets a usable entry rather than null, but it is on no track, so the entries in
    // tracks_ always have a clip.
    return std::make_shared<TrackEntry>(std::string(name), nullptr, loopIt);
  }
  auto entry = std::make_shared<TrackEntry>(std::string(name), clip, loopIt);
  entry->bindings_ = Bind(*clip);
  // Setting track 2 on an empty list makes 3 slots, the first two null.
  if (tracks_.size() <= size_t(track)) tracks_.resize(size_t(track) + 1);
  tracks_[size_t(track)] = entry;
  return entry;
}

std::shared_ptr<TrackEntry> Skeleton::GetCurrent(int track) const {
  return track >= 0 && size_t(track) < tracks_.size() ? tracks_[size_t(track)] : nullptr;
}

std::string Skeleton::CurrentAnimationName(int track) const {
  const auto entry = GetCurrent(track);
  return entry ? entry->animationName() : std::string();
}

void Skeleton::ClearTrack(int track) {
  // The slot is emptied, not erased, so the other tracks keep their numbers.
  if (track >= 0 && size_t(track) < tracks_.size()) tracks_[size_t(track)].reset();
}

GameObject* Skeleton::FindPart(std::string_view partName) const {
  const SkeletonPart* part = built_ ? built_->FindPart(partName) : nullptr;
  return part ? parts_[PartIndex(*part)].Get() : nullptr;
}

void Skeleton::Advance(const TimeState& time) {
  if (!EnsureBuilt()) return;
  const double delta = freeze ? 0.0 : double(unscaledTime ? time.unscaledDeltaTime : time.deltaTime) * timeScale;
  const Ref<Skeleton> self(this);
  for (size_t track = 0; track < tracks_.size(); ++track) {
    // The copy keeps the entry alive when an event or callback replaces it in tracks_. The size is
    // read anew each round, so a higher track added meanwhile is advanced in this step too.
    const std::shared_ptr<TrackEntry> entry = tracks_[track];
    if (!entry) continue;
    const int passes = entry->Advance(delta);
    entry->animation_->FireEvents(entry->eventTime_, entry->time_, Ref<GameObject>(&gameObject()));
    if (!self) return;
    entry->eventTime_ = entry->time_;
    // A completion may set another animation on this track (or destroy the skeleton).
    for (int pass = 0; pass < passes && tracks_[track] == entry; ++pass) {
      // Copied first, so the callback may replace onComplete_ while it runs. If three passes
      // finished and the first call sets another animation, the other two calls are dropped.
      if (const auto callback = entry->onComplete_) callback();
      if (!self) return;
    }
  }
  ApplyPose();
}

void Skeleton::ApplyPose() {
  const float scale = positionScale();
  // Resets what the setup pose covers, so a property no track drives any more returns to it.
  // Tracks follow in rising order, and the highest one wins where they share a property.
  WriteBindings(setupBindings_, 0.0f, scale);
  for (const auto& entry : tracks_) {
    if (entry) WriteBindings(entry->bindings_, entry->ClipTime(), scale);
  }
}

}  // namespace engine
