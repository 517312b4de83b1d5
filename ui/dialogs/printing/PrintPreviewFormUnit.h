#pragma once
// The print preview window: edits a working copy of a document's print settings against the
// reduced picture of the printed page. "Print" and "Done" keep the settings, "Cancel" and
// Escape leave them; only "Print" goes on to print. Positions are edited in device pixels or
// lengths at the page's resolution, sizes in document pixels or lengths at the document's.

#include "core/Velmira.MeasurementUnit.h"
#include "document/Core.DocumentData.PrintSettings.h"
#include "ui/dialogs/models/Velmira.FormTexts.h"
#include "ui/dialogs/models/Velmira.PrintLayout.h"

#include <QDialog>

#include <functional>
#include <memory>

class IColorDialog;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QPushButton;
class QSpinBox;
class TDocumentData;
class TOVTPreviewPanel;

inline constexpr int PrintPreviewClientWidth = 760;
inline constexpr int PrintPreviewClientHeight = 333;
inline constexpr int PrintPreviewMoreOptionsHeight = 423;

enum class TPrintPreviewResult : uint8_t { Print, Done, Cancel };

class TPrintPreviewForm : public QDialog {
  Q_OBJECT
public:
  // pageSetup shows the printer set-up dialog and answers the page then in effect, or false.
  // Without a colour dialog "Background..." is disabled. The texts are translated in the
  // window's context; without a localization they stay as they are.
  TPrintPreviewForm(TDocumentData& document, const TPrintPage& page,
                    std::function<bool(TPrintPage&)> pageSetup, QWidget* parent = nullptr,
                    std::shared_ptr<IColorDialog> colorDialog = nullptr,
                    std::shared_ptr<ILocalization> localization = nullptr);

  // Runs the window modally; with Print or Done the settings are written to the document.
  TPrintPreviewResult Execute();
  const TDocumentDataPrintSettings& Settings() const { return FSettings; }
  const QImage& Picture() const { return FPictureImage; }

private:
  void LoadControls();
  void SetOption(TDocumentDataPrintSettingsOption option, bool on);
  void ApplyScaleToFit(bool on);
  void UpdateEnabled();
  void Refresh();
  TPrintLayout Layout() const;
  // With "Center document" checked, Position becomes the centred corner in whole millimetres.
  void ApplyCenter();
  void ShowPosition();
  void ShowSize();
  void SizeEdited(QDoubleSpinBox* edit, int32_t documentLength);
  void PositionEdited();
  void ChooseBackground();
  TMeasurementUnit PositionUnit() const;
  TMeasurementUnit SizeUnit() const;

  TDocumentData& FDocument;
  TPrintPage FPage;
  std::function<bool(TPrintPage&)> FPageSetup;
  TDocumentDataPrintSettings FSettings;
  int32_t FOriginalScale = 100;
  int FGuard = 0;
  TPrintPreviewResult FResult = TPrintPreviewResult::Cancel;
  std::shared_ptr<IColorDialog> FColorDialog;
  TFormTexts _;
  int32_t FDocumentWidth = 1;
  int32_t FDocumentHeight = 1;
  int32_t FDocumentDpi = 72;
  QImage FDocumentPicture;
  QString FDocumentName;
  QImage FPictureImage;
  TOVTPreviewPanel* FPreview = nullptr;
  QCheckBox* FMoreOptionsBox = nullptr;
  QGroupBox* FOutputGroup = nullptr;
  QDoubleSpinBox* FTopEdit = nullptr;
  QDoubleSpinBox* FLeftEdit = nullptr;
  QComboBox* FTopUnitBox = nullptr;
  QComboBox* FLeftUnitBox = nullptr;
  QDoubleSpinBox* FWidthEdit = nullptr;
  QDoubleSpinBox* FHeightEdit = nullptr;
  QComboBox* FWidthUnitBox = nullptr;
  QComboBox* FHeightUnitBox = nullptr;
  QPushButton* FBackgroundButton = nullptr;
  QCheckBox* FCenterBox = nullptr;
  QCheckBox* FScaleToPaperBox = nullptr;
  QCheckBox* FCutMarksBox = nullptr;
  QCheckBox* FCaptionBox = nullptr;
  QCheckBox* FNegativeBox = nullptr;
  QSpinBox* FScaleEdit = nullptr;
  QPushButton* FPrintButton = nullptr;
};
