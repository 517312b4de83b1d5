#pragma once
// The scrollable document view: scroll bars around the viewport that keep the view's image
// offsets in step with their positions, a small image centred, an image that can be scrolled
// past its edges, and the scrolling operations of the view tools and document frames.

#include "view/ZTK.Image.h"
#include "view/ZTK.ScrollProperties.h"

#include <cstdint>
#include <functional>
#include <memory>

class QScrollBar;

class TZTKCustomImageViewer : public TZTKCustomImage {
  Q_OBJECT

public:
  // Asked before every scroll; setting allowScroll to false refuses it.
  using TZTKImageAllowScrollEvent = std::function<void(TZTKCustomImageViewer& sender, bool& allowScroll)>;

  // A view with the options CenteredViewport, AutoCapture and ProjectionLevels.
  explicit TZTKCustomImageViewer(QWidget* parent = nullptr);
  ~TZTKCustomImageViewer() override;

  void SetOptions(TZTKImageBoxOptions value) override;
  // The control less the room the scroll bars take; cached until the geometry changes.
  // Places the bars whenever it is computed anew.
  TRect GetViewportRect() const override;
  void SetDocument(TZTKDocument* value) override;

  // The bars' thickness: the value set, or the default when 0 is set.
  int32_t ScrollBarSize() const;
  void SetScrollBarSize(int32_t value);
  TZTKScrollProperties& ScrollBars() const { return *FScrollBars; }

  void InvalidateViewportCache() { FViewportCacheValid = false; }
  void AlignScrollBars();
  // False when OnAllowScroll refuses.
  bool CanScroll();

  // Moves the bars by dx, dy control pixels, as far as their ranges allow.
  virtual void Scroll(int32_t dx, int32_t dy);
  // Scrolls the image point (x, y) to the centre of the viewport, as far as the ranges allow.
  virtual void ScrollToCenter(double x, double y);
  // Scrolls the image point (x, y) under the mouse cursor (with ExpandedViewport; otherwise
  // to the centre).
  virtual void ScrollToCursor(double x, double y);
  // Centres the document.
  virtual void CenterViewport();

  // After every scroll of the view.
  TZTKImageNotifyEvent OnScroll;
  TZTKImageAllowScrollEvent OnAllowScroll;

protected:
  virtual void DoScroll();
  virtual void ScrollBarsChanged(QScrollBar& sender);
  virtual void UpdateOffsets();
  virtual void UpdateScrollRanges();
  // The margin around the image in control pixels.
  virtual TSize GetViewportExpansion() const;
  void UpdateViewportExpansion();
  void DoScaleChange() override;

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

  // Sets a bar's value while the viewer moves the bars itself, so that the change does not
  // come back as a scroll.
  void SetScrollValue(QScrollBar& bar, int64_t value);

  TSize FViewportExpansion;

private:
  // Repaints the whole viewport when the offsets moved.
  void StoreOffsets(float horz, float vert);

  int32_t FScrollBarSize = 0;
  std::unique_ptr<TZTKScrollProperties> FScrollBars;
  int32_t FScrollUpdateCount = 0;
  mutable TRect FViewportCache;
  mutable bool FViewportCacheValid = false;
};

// The viewer as the form designer shows it; the same class.
using TZTKImageViewer = TZTKCustomImageViewer;
