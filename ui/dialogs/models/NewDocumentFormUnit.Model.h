#pragma once
// What the new-document dialog shows and does, without widgets: the size in whole pixels (the
// truth behind the edits in any unit), resolution, depth and background, the preset list with
// the preset the values match, saving and deleting the user's presets, and the command
// parameter and remembered values of a confirmed dialog.

#include "core/Velmira.MeasurementUnit.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.DocumentSizePresets.h"
#include "ui/dialogs/models/NewDocumentFormUnit.Session.h"
#include "ui/dialogs/models/Velmira.FormTexts.h"

#include <QString>
#include <QStringList>

#include <memory>

class TNewDocumentModel {
public:
  // The dialog's texts pass through texts; unit is the one the DefaultUnit preference names.
  TNewDocumentModel(std::shared_ptr<IDocumentSizePresets> presets, TFormTexts texts, TMeasurementUnit unit);

  // Fills the preset list and takes the remembered values when they are valid, else the first
  // preset.
  void Open(const TNewDocumentSessionValues& session);

  int32_t Width() const { return FWidth; }
  int32_t Height() const { return FHeight; }
  int32_t Dpi() const { return FDpi; }
  TMeasurementUnit Unit() const { return FUnit; }
  TPresetMode Mode() const { return FMode; }
  TPresetContent Content() const { return FContent; }
  TColorRGB8 Color() const { return FColor; }
  // The selected preset's index in the presets service, or -1 for "Custom".
  int32_t PresetIndex() const { return FPresetIndex; }
  // "Custom", then each preset's caption as the service answers it.
  QStringList PresetItems() const;

  double WidthShown() const;
  double HeightShown() const;
  // "Image size: %s" with the bytes of the image's pixels.
  QString SizeText() const;
  // Height below width; a square is portrait.
  bool IsLandscape() const { return FHeight < FWidth; }
  // Only a preset the user saved can be deleted; only custom values can be saved.
  bool DeleteEnabled() const;
  bool SaveEnabled() const { return FPresetIndex < 0; }

  // The user's changes; each but the unit's then selects the preset the values match.
  void SetWidthShown(double value);
  void SetHeightShown(double value);
  void SetUnit(TMeasurementUnit unit);
  // Rounded up to whole pixels per inch, within the edit's range.
  void SetResolution(double value);
  void SetMode(TPresetMode mode);
  void SetContent(TPresetContent content);
  void SetColor(TColorRGB8 color);
  void Landscape();
  void Portrait();
  // Applies the preset at index; -1 ("Custom") keeps the values.
  void SelectPreset(int32_t index);

  // "1920x1080 pixels": the name a new preset is offered under.
  QString SuggestedPresetName() const;
  // Saves the values under name, trimmed, as a preset of the user's and selects it. False, with
  // nothing saved, for a name that is empty or already names a preset (any letter case).
  bool SavePreset(const QString& name);
  // The warning shown for a refused name.
  QString PresetExistsText() const;
  // "Delete the preset \"%s\"?" for the selected preset.
  QString DeleteQuestion() const;
  // Deletes the selected preset; the one before it is selected, or "Custom" after the first.
  void DeleteSelectedPreset();

  // "Untitled %d", numbered after the documents created so far.
  QString DefaultName() const;
  // The NewDocument command's parameter; an empty or blank name becomes DefaultName().
  TCommandParameterPtr Parameter(const QString& name) const;
  // The values the next dialog opens with.
  TNewDocumentSessionValues SessionValues() const;

private:
  void ApplyPreset(int32_t index);
  void Match();
  void FillPresets();

  std::shared_ptr<IDocumentSizePresets> FPresets;
  TFormTexts _;
  int32_t FWidth = 300;
  int32_t FHeight = 300;
  int32_t FDpi = 72;
  TMeasurementUnit FUnit = TMeasurementUnit::Pixel;
  TPresetMode FMode = TPresetMode::RGB16;
  TPresetContent FContent = TPresetContent::Color;
  TColorRGB8 FColor{255, 255, 255};
  int32_t FPresetIndex = -1;
  QStringList FCaptions;
};
