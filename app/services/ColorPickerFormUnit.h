#pragma once
// The colour picker window: a colour quad, RGB and HSV bars and a hexadecimal field edit the
// "new" colour beside the "current" one it started from. Outside its own bounds it grabs the
// mouse (showing the dropper), so that a left click on a document takes the colour there.

#include "core/contracts/Velmira.Interfaces.CustomCursor.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "document/Velmira.DocumentColorPicker.h"

#include <QDialog>
#include <QRgb>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class TOVTColorQuad;
class TOVTComboTrackBar;

class TColorPickerForm : public QDialog {
  Q_OBJECT

public:
  static constexpr int ClientWidth = 504, ClientHeight = 286;
  // How long after showing the picking starts, and how often the cursor is looked at.
  static constexpr int CaptureDelay = 500, CaptureInterval = 100;

  using TPickColor = std::function<bool(const TDocumentData& document, int32_t x, int32_t y,
                                        TDocumentColorPickerColor& color)>;

  // Without documents no colour is picked; without cursors the dropper is Qt's cross.
  TColorPickerForm(std::shared_ptr<IDocuments> documents, std::shared_ptr<ICustomCursor> customCursor,
                   QWidget* parent = nullptr);
  ~TColorPickerForm() override;

  // Read: the "new" colour. Write: both "current" and "new".
  QRgb Color() const { return FNew; }
  void SetColor(QRgb color);
  void SetDescription(const QString& text);
  QRgb CurrentColor() const { return FCurrent; }

  // One look at the cursor: inside the window the mouse is released, outside it is grabbed.
  void CaptureStep(const QPoint& screenPos);
  // Takes the colour of the active document under the screen point, composited over every
  // visible layer, unless transparent.
  void PickAt(const QPoint& screenPos);

  TPickColor PickColor = PickDocumentColor;

  TOVTColorQuad* ColorPicker = nullptr;
  QWidget* ColorNew = nullptr;
  QWidget* ColorCurrent = nullptr;
  QLabel* Label3 = nullptr;
  TOVTComboTrackBar *RBar = nullptr, *GBar = nullptr, *BBar = nullptr;
  TOVTComboTrackBar *HBar = nullptr, *SBar = nullptr, *VBar = nullptr;
  QLineEdit* HexEdit = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QTimer* MouseCaptureTimer = nullptr;

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void SetNewColor(QRgb color, bool refreshHex = true);
  void RgbBarChanged(TOVTComboTrackBar* bar, int channel);
  void HsvBarChanged();
  void HexChanged(const QString& text);
  void StopCapture();

  QRgb FNew = qRgb(0, 0, 0), FCurrent = qRgb(0, 0, 0);
  int32_t FUpdateCount = 0;
  bool FGrabbing = false;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ICustomCursor> FCustomCursor;
};
