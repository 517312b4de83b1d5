#pragma once
// Whether a top-level window stays above the others. The palettes guard goes through this seam
// so that tests can see what it asks without a window manager.

#include <memory>

class QWidget;

class IWindowStacking {
public:
  virtual ~IWindowStacking() = default;
  virtual bool StaysOnTop(const QWidget* window) const = 0;
  // A visible window keeps its place and size.
  virtual void SetStaysOnTop(QWidget* window, bool onTop) = 0;
};

// Through the window's stay-on-top flag; a visible window is shown again, unactivated, since
// changing the flag hides it.
class TWindowStacking : public IWindowStacking {
public:
  bool StaysOnTop(const QWidget* window) const override;
  void SetStaysOnTop(QWidget* window, bool onTop) override;
};
