// Cost of tweening: one frame's tween step with 10,000 running tweens (transform moves, plain
// values, and sequences), and making 10,000 tweens.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Objects.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace {

using namespace engine;

constexpr int kTweens = 10000;
constexpr float kFrame = 1.0f / 60.0f;

RuntimeConfig QuietConfig() {
  RuntimeConfig config;
  config.echoLog = false;
  return config;
}

// The returned pointers are raw and refer to objects made in the current scene, so each benchmark
// builds its Runtime first and uses them only while it lives.
std::vector<Transform*> MakeObjects(int count) {
  std::vector<Transform*> objects;
  objects.reserve(size_t(count));
  for (int i = 0; i < count; ++i) objects.push_back(&GameObject::Create("Tweened")->transform());
  return objects;
}

// The tween step alone, one frame each iteration, after a first frame has started every tween.
void MeasureTweenSteps(benchmark::State& state, Runtime& runtime) {
  // Calling the module directly leaves out the rest of the frame, which
  // BM_FrameOf10000TransformMoves includes.
  auto& tweens = *runtime.FindModule<TweenManager>();
  runtime.Step(kFrame);
  for (auto _ : state) {
    // No Runtime::Step runs inside this loop, so the frame time is set by hand before each
    // advance.
    runtime.time.deltaTime = kFrame;
    tweens.AdvanceTweens();
  }
  state.SetItemsProcessed(state.iterations() * kTweens);
}

// Endless back-and-forth moves, so every tween runs in every measured frame.
void StartMoves(const std::vector<Transform*>& objects) {
  for (size_t i = 0; i < objects.size(); ++i) {
    // Targets form a grid 100 wide, and durations run from 0.5 to 1.1 seconds, so the tweens don't
    // all turn round in the same frame. Object 123, for example, moves to (23, 1, 0) in 0.9
    // seconds.
    Tween::Move(*objects[i], Vector3(float(i % 100), float(i / 100), 0), 0.5f + float(i % 7) * 0.1f)
        .SetEase(Ease::InOutSine)
        .SetLoops(TweenNode::kInfiniteLoops, LoopType::Yoyo);
  }
}

void BM_TweenStepOf10000TransformMoves(benchmark::State& state) {
  Runtime runtime(QuietConfig());
  StartMoves(MakeObjects(kTweens));
  MeasureTweenSteps(state, runtime);
}
BENCHMARK(BM_TweenStepOf10000TransformMoves)->Unit(benchmark::kMicrosecond);

void BM_FrameOf10000TransformMoves(benchmark::State& state) {
  Runtime runtime(QuietConfig());
  StartMoves(MakeObjects(kTweens));
  // Run once untimed, so that the cost of starting the tweens stays out of the measured frames.
  runtime.Step(kFrame);
  for (auto _ : state) runtime.Step(kFrame);
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_FrameOf10000TransformMoves)->Unit(benchmark::kMicrosecond);

void BM_TweenStepOf10000FloatTweens(benchmark::State& state) {
  Runtime runtime(QuietConfig());
  // The getters and setters below hold references to the elements, so the vector gets its full
  // size here and must not grow or shrink while the tweens run.
  std::vector<float> values(kTweens, 0.0f);
  for (float& value : values) {
    Tween::To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, 1.0f, 1.0f)
        .SetLoops(TweenNode::kInfiniteLoops, LoopType::Yoyo);
  }
  MeasureTweenSteps(state, runtime);
  benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_TweenStepOf10000FloatTweens)->Unit(benchmark::kMicrosecond);

// 1,000 looping sequences of ten parts each: 10,000 nested tweens.
void BM_TweenStepOf1000SequencesOf10(benchmark::State& state) {
  Runtime runtime(QuietConfig());
  const std::vector<Transform*> objects = MakeObjects(kTweens / 10);
  for (Transform* object : objects) {
    Sequence sequence = Sequence::Create();
    for (int part = 0; part < 10; ++part) {
      // The ten moves of 0.1 seconds follow one another, so one pass takes about a second. Parts
      // 0, 3, 6 and 9 also get a scale tween beside the move.
      sequence.Append(Tween::MoveX(*object, float(part), 0.1f));
      if (part % 3 == 0) sequence.Join(Tween::Scale(*object, 1.0f + 0.1f * float(part), 0.1f));
    }
    sequence.SetLoops(TweenNode::kInfiniteLoops);
  }
  MeasureTweenSteps(state, runtime);
}
BENCHMARK(BM_TweenStepOf1000SequencesOf10)->Unit(benchmark::kMicrosecond);

void BM_Make10000TweensAndKillThem(benchmark::State& state) {
  Runtime runtime(QuietConfig());
  const std::vector<Transform*> objects = MakeObjects(kTweens);
  auto& tweens = *runtime.FindModule<TweenManager>();
  // Sized before the timed loop, so that the loop only overwrites handles and doesn't measure the
  // vector's growth.
  std::vector<TweenHandle> handles(objects.size());
  for (auto _ : state) {
    for (size_t i = 0; i < objects.size(); ++i) {
      handles[i] = Tween::Scale(*objects[i], 2.0f, 1.0f).SetEase(Ease::OutBack);
    }
    // Killing and then advancing empties the manager in each iteration; without both, tweens would
    // pile up and later iterations would measure a larger set.
    for (TweenHandle& handle : handles) handle.Kill();
    tweens.AdvanceTweens();  // deletes the killed ones
  }
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_Make10000TweensAndKillThem)->Unit(benchmark::kMillisecond);

// KillAll looks through the running tweens: its cost grows with how many run.
void BM_KillAllOfOneTargetAmong10000(benchmark::State& state) {
  Runtime runtime(QuietConfig());
  const std::vector<Transform*> objects = MakeObjects(kTweens);
  StartMoves(objects);
  for (auto _ : state) {
    // The first KillAll also takes object 0's endless move, so this new tween gives every later
    // call something to find among the other objects' moves.
    Tween::Scale(*objects[0], 2.0f, 1.0f);
    benchmark::DoNotOptimize(Tween::KillAll(*objects[0]));
  }
}
BENCHMARK(BM_KillAllOfOneTargetAmong10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
