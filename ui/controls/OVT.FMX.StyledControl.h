#pragma once
// The base every framework control adds to the Qt widget it extends: the framework hooks are
// installed on construction, and applyStyle() runs on every style or palette change, guarded so
// that no exception leaves Qt's event handling.

#include "ui/controls/OVT.FMX.Framework.h"

#include <QEvent>

#include <type_traits>
#include <utility>

template <class TBase>
class TOVTStyled : public TBase {
public:
  // Every constructor of the Qt base; never a copy, which Qt widgets do not have.
  template <class... TArgs>
    requires(!(std::is_base_of_v<TOVTStyled, std::remove_cvref_t<TArgs>> || ...))
  explicit TOVTStyled(TArgs&&... args) : TBase(std::forward<TArgs>(args)...) {
    InstallFrameworkHooks();
  }

protected:
  // Re-reads theme colours and named style parts (child widgets with that objectName). The
  // default does nothing: most controls take everything from the palette.
  virtual void applyStyle() {}

  // Runs applyStyle(), reporting a failure with the control's class name.
  void reapplyStyle() {
    GuardFrameworkCall(this->metaObject()->className(), [this] { applyStyle(); });
  }

  void changeEvent(QEvent* event) override {
    TBase::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange) {
      reapplyStyle();
    }
  }
};
