#pragma once
// One colour value shown either on the colour wheel or on the hue bar beside the colour quad.
// A drag on a part changes Value (and fires OnChanged) without pushing it back into the parts;
// hovering over a part previews the colour under the pointer, 0 when it leaves.

#include "ui/controls/OVT.FMX.NotifyEvent.h"
#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QRgb>
#include <QWidget>

#include <cstdint>
#include <functional>

class TOVTColorHueBar;
class TOVTColorQuad;
class TOVTColorWheel;

enum class TOVTColorPickerStyle : uint8_t { Wheel, Quad };

class TOVTColorPicker : public TOVTStyled<QWidget> {
  Q_OBJECT

public:
  using TPreviewEvent = std::function<void(QWidget* sender, QRgb color)>;

  explicit TOVTColorPicker(QWidget* parent = nullptr);

  QRgb Value() const { return FValue; }
  void SetValue(QRgb value);
  TOVTColorPickerStyle Style() const { return FStyle; }
  void SetStyle(TOVTColorPickerStyle value);

  TOVTNotifyEvent OnChanged;
  TPreviewEvent OnPreview;

  TOVTColorWheel* WheelSelector() const { return FWheelSelector; }
  TOVTColorQuad* QuadSelector() const { return FQuadSelector; }
  TOVTColorHueBar* QuadTrackbar() const { return FQuadTrackbar; }

protected:
  void applyStyle() override;
  void paintEvent(QPaintEvent* event) override;

private:
  int FUpdateCount = 0;
  TOVTColorPickerStyle FStyle = TOVTColorPickerStyle::Wheel;
  QRgb FValue = 0xFF000000;
  QWidget* FQuad;
  QWidget* FWheel;
  TOVTColorQuad* FQuadSelector;
  TOVTColorHueBar* FQuadTrackbar;
  TOVTColorWheel* FWheelSelector;

  void UpdateChildren();
  void ChildChanged(QWidget* sender);
  void ForwardPreview(QRgb color);
};
