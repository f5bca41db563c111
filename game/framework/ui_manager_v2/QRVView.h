#pragma once
// QRVUIManagerV2::QRVView: a view that builds its screen out of sub-views. Any view opens a
// sub-view by its class: QRVInitView makes it from the template named in the view table, out of
// the object pool, under this view; it is placed over its opener (last child, filling it),
// initialized once and shown, and kept in this view's history. Back closes the newest sub-view;
// a view with nothing left to close asks its opener to go back, and a root view hides itself.
//
// Views are identified by their registered type name ("QRVUIManagerV2.QRVPickerWheelPopUp",
// "DemoView1"), which is what the view table's ViewName holds.
//
// Lifetime: a view is made by the pool (inactive), shown by AddSubView (active, interactable, in
// its opener's history) and hidden by Hide (not interactable, back in the pool). A view handed
// out again keeps its initialization, its content, its group and its own history. Initialize
// runs once per view object. Overrides of OnDestroy call QRVView::OnDestroy.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/QRVMono.h"

namespace QRVUIManagerV2 {

class QRVView : public game::QRVMono {
 public:
  engine::Ref<QRVView> parentView;               // the opener; cleared when this view is destroyed
  std::vector<engine::Ref<QRVView>> _history;    // sub-views opened by this view, oldest first
  engine::Ref<engine::Transform> content;        // the content root; this view's transform if unset
  engine::Ref<engine::Animator> animator;        // taken from this object at initialization
  engine::Ref<engine::CanvasGroup> canvasGroup;  // taken from this object at initialization
  bool isInit = false;

  // The most recently created view (windows and the daily popup do not register).
  static QRVView* Instance();
  // The registered name of a view class, which the view table uses.
  template <class T>
  static std::string NameOf() {
    const engine::TypeInfo* type = engine::TypeRegistry::Global().Find<T>();
    return type ? type->name : std::string();
  }

  void Awake() override;
  void OnDestroy() override;

  // Takes content, animator and group, runs Init, marks the view initialized.
  virtual void Initialize();
  void InitIfNeed();
  virtual void Init() = 0;
  // Not interactable, then back to the pool (a view the pool did not make is destroyed).
  virtual void Hide();
  // With `isDestroy`, back to the pool leaving the group interactable; otherwise nothing.
  virtual void Hide(bool isDestroy);
  // Active, its animator's state "Show" played, interactable.
  virtual void Show();
  virtual void Back();
  // Position of `view` in the history, or -1.
  virtual int IndexOf(const QRVView& view) const;
  // Closes the sub-views from the newest down to position `index` (nothing when out of range).
  virtual void Back(int index);

  // Opens a new view of that class as a sub-view; null (after an error) when it cannot be made.
  template <class T>
  T* ShowSubView() {
    return dynamic_cast<T*>(ShowSubView(std::string_view(NameOf<T>())));
  }
  virtual QRVView* ShowSubView(std::string_view viewName);
  // The same for buttons, which call it by name with the view's name as argument.
  void ShowSubViewByName(std::string viewName) { ShowSubView(std::string_view(viewName)); }
  // Moves `view` over this view (last child) and pushes it.
  virtual QRVView* ShowSubView(QRVView& view);
  // The newest sub-view, or null.
  virtual QRVView* LastView() const;
  // A new view of that class under this view, inactive, neither pushed nor shown.
  template <class T>
  T* GetView() {
    return dynamic_cast<T*>(GetView(std::string_view(NameOf<T>())));
  }
  virtual QRVView* GetView(std::string_view viewName);
  // Appends `view` to the history, then AddSubView.
  virtual QRVView* Push(QRVView& view);
  // Makes `view` a child filling this view, active, opened by this view, initialized, shown.
  virtual QRVView* AddSubView(QRVView& view);

 private:
  void ReturnToPool();
};

}  // namespace QRVUIManagerV2
