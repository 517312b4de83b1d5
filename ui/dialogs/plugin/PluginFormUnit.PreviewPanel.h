#pragma once
// The preview of a plug-in's dialog: a framed preview area over a checkerboard, 200 x 200, and
// on a zoomable panel a zoom bar under it ("-", the zoom, "+"; a click on the zoom fits the
// picture). The buffer and preview surfaces live in the control, under its own lock, so that a
// plug-in thread reads and writes rows without waiting for the main thread; the widgets take a
// copy of the preview when they redraw.

#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.Controls.h"

#include <memory>

class QWidget;
class TOVTButton;
class TOVTLabel;
class TOVTPreviewPanel;

// The zoom the "+" and "-" buttons step to from zoom.
int32_t PluginPreviewZoomIn(int32_t zoom);
int32_t PluginPreviewZoomOut(int32_t zoom);

class TPluginPreviewPanel final : public IPluginPreviewPanel {
public:
  // Without preferences the grid is the light one of the default size.
  explicit TPluginPreviewPanel(std::shared_ptr<IPreferences> preferences = nullptr);
  ~TPluginPreviewPanel() override;

  QObject* AsObject() override;
  void Release() override;
  void Init(QSize sourceSize, QRect sourceClip, TPluginPreviewRows rows) override;
  void Update() override;
  void Reset() override;
  void SetLocation(QPoint point) override;
  QPoint GetLocation() override;
  void SetSize(QSize size) override;
  QSize GetSize() override;
  void SetZoomable(bool value) override;
  int32_t GetZoom() override;
  void SetZoom(int32_t value) override;
  void SetColor(uint32_t color) override;
  void SetDragButton(Qt::MouseButton button) override;
  void SetCursor(TPluginCursor cursor) override;
  void SetFlattenMode(TPluginFlattenMode mode) override;
  TPluginFlattenMode GetFlattenMode() override;
  QSize GetPreviewSize() override;
  uint8_t* GetPreviewScanline(int32_t y) override;
  uint8_t* GetBufferScanline(int32_t y) override;
  void SetMouseDownHandler(TPluginMouseHandler handler) override;
  void SetMouseMoveHandler(TPluginMouseHandler handler) override;
  void SetMouseUpHandler(TPluginMouseHandler handler) override;
  void SetPopupMenu(const std::shared_ptr<IPluginPopupMenu>& menu) override;
  void SetChangedHandler(TPluginClickHandler handler) override;

  // The widgets, for the window layer's tests (main thread).
  TOVTPreviewPanel* Panel() const;
  TOVTButton* ZoomInButton() const;
  TOVTButton* ZoomOutButton() const;
  TOVTLabel* ZoomLabel() const;
  QWidget* ZoomBar() const;

  struct TState;

private:
  std::shared_ptr<TState> FState;
};
