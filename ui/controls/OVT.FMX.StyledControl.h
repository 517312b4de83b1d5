#pragma once
// The base every framework control adds to the Qt widget it extends: the framework hooks are
// installed on construction, and applyStyle() runs after every style switch, guarded so that no
// exception leaves it.

#include "ui/controls/OVT.FMX.Framework.h"

#include <type_traits>
#include <utility>

// What the style switch calls on every framework control. Controls keep themselves in one
// list while they live, so that a switch reaches them without searching the widget tree.
class IOVTStyledControl {
public:
  IOVTStyledControl();
  IOVTStyledControl(const IOVTStyledControl&) = delete;
  IOVTStyledControl& operator=(const IOVTStyledControl&) = delete;
  virtual ~IOVTStyledControl();

  // Runs applyStyle(); the palette change that comes with a switch repaints.
  virtual void ReapplyStyle() = 0;
  // ReapplyStyle on every living control, oldest first. A control may delete itself or others
  // meanwhile; a nested call does nothing.
  static void ReapplyAllStyles();

private:
  IOVTStyledControl* FPrevious = nullptr;
  IOVTStyledControl* FNext = nullptr;
};

template <class TBase>
class TOVTStyled : public TBase, public IOVTStyledControl {
public:
  // Every constructor of the Qt base; never a copy, which Qt widgets do not have.
  template <class... TArgs>
    requires(!(std::is_base_of_v<TOVTStyled, std::remove_cvref_t<TArgs>> || ...))
  explicit TOVTStyled(TArgs&&... args) : TBase(std::forward<TArgs>(args)...) {
    InstallFrameworkHooks();
  }

  // A failure is reported with the control's class name.
  void ReapplyStyle() final {
    GuardFrameworkCall(this->metaObject()->className(), [this] { applyStyle(); });
  }

protected:
  // Re-reads theme colours and named style parts (child widgets with that objectName). The
  // default does nothing: most controls read ThemeColor when they paint.
  virtual void applyStyle() {}
};
