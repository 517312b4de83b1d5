#pragma once
// The print preview window: edits a working copy of a document's print settings against the
// reduced picture of the printed page. "Print" and "Done" keep the settings, "Cancel" and
// Escape leave them; only "Print" goes on to print.

#include "document/Core.DocumentData.PrintSettings.h"
#include "ui/dialogs/models/Velmira.PrintLayout.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TDocumentData;

enum class TPrintPreviewResult : uint8_t { Print, Done, Cancel };

class TPrintPreviewForm : public QDialog {
  Q_OBJECT
public:
  // pageSetup shows the printer set-up dialog and answers the page then in effect, or false.
  TPrintPreviewForm(TDocumentData& document, const TPrintPage& page,
                    std::function<bool(TPrintPage&)> pageSetup, QWidget* parent = nullptr);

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

  TDocumentData& FDocument;
  TPrintPage FPage;
  std::function<bool(TPrintPage&)> FPageSetup;
  TDocumentDataPrintSettings FSettings;
  int32_t FOriginalScale = 100;
  int FGuard = 0;
  TPrintPreviewResult FResult = TPrintPreviewResult::Cancel;
  QImage FPictureImage;
  QLabel* FPicture = nullptr;
  QCheckBox* FCenterBox = nullptr;
  QCheckBox* FScaleToPaperBox = nullptr;
  QCheckBox* FCutMarksBox = nullptr;
  QCheckBox* FCaptionBox = nullptr;
  QCheckBox* FNegativeBox = nullptr;
  QSpinBox* FScaleEdit = nullptr;
  QPushButton* FPrintButton = nullptr;
};
