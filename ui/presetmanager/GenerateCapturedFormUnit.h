#pragma once
// The generate-captured window: a round brush made of bristles, its size, the bristles'
// spacing, size and clumpiness, and its name; the preview follows every change.

#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "paintcore/Core.PaintCore.Buffer.h"
#include "ui/dialogs/models/Velmira.FormTexts.h"

#include <QDialog>
#include <QImage>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class TOVTTrackBarEdit;

class TGenerateCapturedForm : public QDialog {
public:
  explicit TGenerateCapturedForm(std::shared_ptr<ILocalization> localization, QWidget* parent = nullptr);

  void SetValue(const QString& name);
  // The name trimmed of characters with a code of 32 or less.
  QString Value() const;
  // The brush of the current values as a Gray8 buffer.
  TPaintCoreBuffer CreateMask() const;
  // The picture the preview shows: the brush dark on white, centred.
  const QImage& PreviewImage() const { return FPreviewImage; }

  QPushButton* OkBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QLabel* Preview = nullptr;
  QLineEdit* NameEdit = nullptr;
  TOVTTrackBarEdit* NewSizeEdit = nullptr;
  TOVTTrackBarEdit* AmountEdit = nullptr;
  TOVTTrackBarEdit* SizeEdit = nullptr;
  TOVTTrackBarEdit* ClumpinessEdit = nullptr;

private:
  TPaintCoreBuffer BuildBristleBrush() const;
  void UpdatePreview();

  TFormTexts _;
  int32_t FUpdateCount = 0;
  QImage FPreviewImage;
};
