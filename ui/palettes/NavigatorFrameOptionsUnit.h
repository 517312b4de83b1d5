#pragma once
// The navigator's options: the colour and the line width of the view box.

#include "core/Core.Container.h"
#include "engine/base/ZTK.ColorTypes.h"
#include "ui/palettes/NavigatorFrameUnit.ViewBoxOverlay.h"

#include <QDialog>

#include <memory>

class IColorDialog;
class QPushButton;
class TOVTColorPanel;
class TOVTRadioButton;

class TNavigatorFrameOptions : public QDialog {
  Q_OBJECT

public:
  // The colour dialog comes from the container; without one the swatch only shows the colour.
  explicit TNavigatorFrameOptions(TContainer& container, QWidget* parent = nullptr);

  TColorRGB8 ViewBoxLineColor() const;
  void SetViewBoxLineColor(TColorRGB8 value);
  TViewBoxOverlayLineWidth ViewBoxLineWidth() const;
  void SetViewBoxLineWidth(TViewBoxOverlayLineWidth value);

  void ColorPanelClick();

  TOVTColorPanel* ColorPanel = nullptr;
  TOVTRadioButton* ThinBtn = nullptr;
  TOVTRadioButton* ThickBtn = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

private:
  std::shared_ptr<IColorDialog> FColorDialog;
};
