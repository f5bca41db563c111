#pragma once
// QRVLuckyWheelManager: the lucky wheel's state, for the whole run (the first one made survives
// scene changes; a later one destroys its own object). Three live values:
//   SpiningStatus      IDLE at every launch, SPINGING while a wheel turns, DONE after a spin
//   TimeUseLuckyWheel  Unix seconds of the last finished spin, stored as decimal text under its
//                      own name "TimeUseLuckyWheel" ("86400", far in the past, when absent)
//   countDown          seconds of cool-down left; counted down once per second of scaled time
// A spin that ends (status DONE) stores the time, which starts a cool-down of
// `timeIntervalCountDown` seconds; the cool-down is computed again from the stored time on the
// manager's first frame, so it survives restarts.
#include <cstdint>

#include "game/framework/QRVLiveData.h"
#include "game/framework/QRVMono.h"

namespace game {

class QRVLuckyWheelManager : public QRVMono {
 public:
  enum class SpinStatus { IDLE = 0, SPINGING = 1, DONE = 2 };

  static QRVLuckyWheelManager* Instance();

  int64_t timeIntervalCountDown = 300;  // seconds
  QRVLiveData<int64_t> countDown{"CountDown"};
  QRVLiveData<SpinStatus> SpiningStatus{"SpiningStatus", {}, [](auto&) { return SpinStatus::IDLE; }};
  QRVLiveData<int64_t> TimeUseLuckyWheel{"TimeUseLuckyWheel", &SaveTime, &LoadTime};
  engine::Coroutine countDownEnumator;

  // Binds the manager's reactions to its live values (on the first frame); unbound on destroy.
  void RegisterLiveData();
  // Starts the count-down of what is left of the cool-down, if anything is.
  void CheckAndCountDown();
  engine::Routine CountDownEnumator();

  void Awake() override;
  void Start() override;

 private:
  static void SaveTime(QRVLiveData<int64_t>& value);
  static int64_t LoadTime(QRVLiveData<int64_t>& value);
};

}  // namespace game
