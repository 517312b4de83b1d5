#pragma once
// The "Pen Calibration" window: three track bars edit the pressure curve (power, minimum,
// maximum), a picture shows it and a scratchpad paints dots at the pen's pressure through it.
// OK applies the curve to all painting; Cancel forgets it.

#include "app/pen/PenCalibrationFormUnit.CalibrationPreview.h"
#include "app/pen/Velmira.PenCalibration.Table.h"
#include "app/pen/Velmira.PenTablet.WindowsInk.Listener.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.PenCalibration.h"
#include "core/contracts/Velmira.Interfaces.PenTablet.h"

#include <QDialog>
#include <QImage>

#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class TOVTTrackBarEdit;

class TPenCalibrationForm : public QDialog {
public:
  static constexpr int ClientWidth = 786, ClientHeight = 418;
  static constexpr int DotDiameter = 20;

  // Takes its services from the container (IPenCalibration, ICalibrationPreview, IPenTablet).
  explicit TPenCalibrationForm(TContainer& container, QWidget* parent = nullptr);
  ~TPenCalibrationForm() override;

  // The curve being edited.
  const TPenCalibrationTable& PressureTable() const { return FPressureTable; }
  // The scratchpad's pixels (device pixels).
  const QImage& ScratchpadBitmap() const { return FScratchpad; }

  QPushButton* OkBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QPushButton* DefaultBtn = nullptr;
  QFrame* PreviewBackground = nullptr;
  QWidget* PreviewImg = nullptr;
  QLabel* PreviewLabel = nullptr;
  QLabel* CalibrationImg = nullptr;
  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
  TOVTTrackBarEdit *PowerEdit = nullptr, *MinEdit = nullptr, *MaxEdit = nullptr;

  // Scratchpad input, in the scratchpad's logical pixels.
  void PreviewImgMouseDown(Qt::MouseButton button, QPointF pos);
  void PreviewImgMouseMove(QPointF pos);
  void PreviewImgMouseUp();
  void DefaultBtnClick();

  void done(int result) override;

protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void Layout();
  void LoadValues();
  void SetPower(float value);
  void SetMin(float value);
  void SetMax(float value);
  void EditChanged(TOVTTrackBarEdit* edit);
  void RedrawCurve();
  void ClearScratchpad(bool hideLabel);
  void PaintDot(QPointF pos);

  int32_t FUpdateCount = 0;
  TPenCalibrationTable FPressureTable;
  bool FPainting = false;
  std::unique_ptr<TWindowsInkListener> FWindowsInkListener;
  QImage FScratchpad;
  double FScale = 1.0;
  std::shared_ptr<IPenCalibration> FPenCalibration;
  std::shared_ptr<ICalibrationPreview> FCalibrationPreview;
  std::shared_ptr<IPenTablet> FPenTablet;
};
