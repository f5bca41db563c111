// Asynchronous read-back: a snapshot taken at the request, answered on the main loop of a later
// frame, with injected failures.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderTexture.h"
#include "tests/support/TestRuntime.h"
#include "engine/time/TimeState.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs an action during its object's Update, so requests are made inside a frame as game code
// makes them.
class DuringUpdate : public Behaviour {
 public:
  std::function<void()> action;
  void Update() override {
    if (action) std::exchange(action, nullptr)();
  }
};

struct Answer {
  int frame = 0;
  ReadbackResult result;
};

class ReadbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mask = std::make_shared<RenderTexture>(4, 2, TextureFormat::R8);
    requester = GameObject::Create("Requester")->AddComponent<DuringUpdate>();
  }

  // Requests a read-back of `mask` inside the next frame; answers land in `answers`.
  void RequestNextFrame(TextureFormat format = TextureFormat::R8) {
    requester->action = [this, format] {
      requestFrame = Time().frameCount;
      Rendering().RequestReadback(*mask, format, [this](const ReadbackResult& result) {
        answers.push_back({Time().frameCount, result});
      });
    };
  }

  TestRuntime test;
  std::shared_ptr<RenderTexture> mask;
  DuringUpdate* requester = nullptr;
  int requestFrame = 0;
  std::vector<Answer> answers;
};

TEST_F(ReadbackTest, AnswersOnTheNextFrameWithThePixelsOfTheRequest) {
  mask->Clear(Color(0.5f, 0, 0));
  RequestNextFrame();
  test.Step();
  EXPECT_THAT(answers, IsEmpty()) << "never inside the frame of the request";
  EXPECT_EQ(Rendering().readbacks().pendingCount(), 1);
  mask->Clear(Color::white());  // after the request: not in the answer

  test.Step();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].frame, requestFrame + 1);
  const ReadbackResult& result = answers[0].result;
  EXPECT_FALSE(result.hasError);
  EXPECT_EQ(result.width, 4);
  EXPECT_EQ(result.height, 2);
  EXPECT_THAT(result.GetData(), ElementsAre(128, 128, 128, 128, 128, 128, 128, 128));
  EXPECT_EQ(Rendering().readbacks().pendingCount(), 0);

  test.StepFrames(3);
  EXPECT_EQ(answers.size(), 1u) << "answered once";
}

TEST_F(ReadbackTest, InjectedFailuresAnswerLaterWithAnErrorAndNoData) {
  Rendering().readbacks().FailNext(1);
  RequestNextFrame();
  test.Step();
  RequestNextFrame();
  test.StepFrames(2);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_TRUE(answers[0].result.hasError);
  EXPECT_THAT(answers[0].result.GetData(), IsEmpty());
  EXPECT_EQ(answers[0].frame, 2) << "a failure is also delivered on a later frame";
  EXPECT_FALSE(answers[1].result.hasError);
  EXPECT_EQ(answers[1].result.GetData().size(), 8u);
}

TEST_F(ReadbackTest, ConvertsToTheRequestedFormat) {
  auto colour = std::make_shared<RenderTexture>(1, 1, TextureFormat::RGBA32);
  colour->Clear(Color(1.0f, 0.5f, 0.0f, 0.25f));
  mask = colour;
  RequestNextFrame(TextureFormat::R8);
  test.StepFrames(2);
  RequestNextFrame(TextureFormat::RGBA32);
  test.StepFrames(2);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_THAT(answers[0].result.GetData(), ElementsAre(255));
  EXPECT_THAT(answers[1].result.GetData(), ElementsAre(255, 128, 0, 64));
}

}  // namespace
}  // namespace engine::testing
