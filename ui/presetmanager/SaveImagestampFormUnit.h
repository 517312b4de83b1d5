#pragma once
// The capture-image-stamp window: the name of a new image stamp and how the selected area of
// the active layer is cut into elements, with a preview of the area that marks the cut and the
// cells past the element count. The split divides the selection's bounding rectangle, which is
// what the capture takes.

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "ui/dialogs/models/Velmira.FormTexts.h"
#include "ui/presetmanager/models/Velmira.PresetDialogLayout.h"

#include <QDialog>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDocumentData;
class TOVTPreviewPanel;
class TOVTTrackBarEdit;
class TOVTWarningGlyph;
class TPixelLayer;
struct TOVTPreviewPanelPixel;

class TSaveImagestampForm : public QDialog {
public:
  // The source is the active document of documents and its active layer as they are now.
  TSaveImagestampForm(std::shared_ptr<ILocalization> localization, std::shared_ptr<IDocuments> documents,
                      std::shared_ptr<IPreferences> preferences, QWidget* parent = nullptr);

  // Whether there was an active document with an active pixel layer to capture from.
  bool HasSource() const { return FSourceLayer != nullptr; }
  void SetValue(const QString& name);
  // The name trimmed of characters with a code of 32 or less.
  QString Value() const;
  // The split of the area as the controls set it: 1 x 1 and one element without multiple elements.
  TImagestampSplit Split() const;
  // The size the split divides: the selection's bounding rectangle with each edge rounded (the
  // document's size without a selection).
  QSize SplitArea() const { return FSplitArea; }
  // (0, 0) below two elements, else the element size.
  QSize SegmentSize() const;
  int32_t SegmentCount() const { return Split().Elements; }

  QFrame* PreviewBackground = nullptr;
  TOVTPreviewPanel* Preview = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QLineEdit* NameEdit = nullptr;
  QGroupBox* GroupBox = nullptr;
  QCheckBox* MultipleElementsBox = nullptr;
  TOVTTrackBarEdit* VerticalEdit = nullptr;
  TOVTTrackBarEdit* HorizontalEdit = nullptr;
  TOVTTrackBarEdit* TotalEdit = nullptr;
  TOVTWarningGlyph* WarningGlyph = nullptr;
  QLabel* Label5 = nullptr;

private:
  void CreateControls();
  void InitPreview();
  QRect SourceClip() const;
  void SourceRow(int y, std::span<const int> columns, std::span<TOVTPreviewPanelPixel> row);
  void DrawOverlay();
  void CountsChange();
  void TotalChange();
  void MultipleElementsChange();
  // The count controls enabled with the box, and the warning.
  void ApplyMultipleElements();
  void UpdateWarning();
  void UpdatePreview();

  TFormTexts _;
  std::shared_ptr<IPreferences> FPreferences;
  int32_t FUpdateCount = 0;
  // Held for the window's life, so that its data outlives the window.
  std::shared_ptr<IDocument> FSourceDocument;
  TDocumentData* FSourceData = nullptr;
  TPixelLayer* FSourceLayer = nullptr;
  QSize FSplitArea;
  uint32_t FOverlayColor = ImagestampOverlayColor;
  QLabel* FCountLabels[3] = {};
  // One source row in the layer's format, read from the first to the last column asked for.
  std::vector<uint8_t> FScratch;
};
