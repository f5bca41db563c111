#pragma once
// QRVUIManagerV2::QRVInitView: turns a view class into a view object: it looks the class up in
// the view table, loads the template, takes an object from the pool under the given parent and
// returns its view, inactive. One per scene that shows views (the last one made registers), with
// a QRVPoolingGameManager beside it.
#include <memory>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "game/framework/ui_manager_v2/QRVView.h"
#include "game/framework/ui_manager_v2/QRVViewInfoSystem.h"

namespace QRVUIManagerV2 {

class QRVInitView : public engine::Behaviour {
 public:
  std::shared_ptr<QRVViewInfoSystem> ViewInfoSystem;

  static QRVInitView* Instance();

  // A view of the class named `nameView` under `parent`, inactive; null after an error (no table
  // entry, no template, no pool, or a template without that view).
  QRVView* Init(std::string_view nameView, engine::Transform* parent);
  QRVView* Init(const QRVView& view, engine::Transform* parent);
  template <class T>
  T* Init(engine::Transform* parent) {
    return dynamic_cast<T*>(Init(std::string_view(QRVView::NameOf<T>()), parent));
  }

  void Awake() override;
};

}  // namespace QRVUIManagerV2
