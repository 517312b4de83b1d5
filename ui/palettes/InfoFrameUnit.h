#pragma once
// The info palette: the active document's size and resolution, the colour under the pointer,
// the pointer's position and the selection's size, in a unit and colour range of the user's
// choice. The main window feeds it through IInfoFrame; it only formats and shows.

#include "core/Velmira.MeasurementUnit.h"
#include "core/Velmira.MessageSubscriptions.h"
#include "document/Velmira.DocumentColorPicker.Color.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/palettes/Velmira.Palettes.FrameAccess.h"
#include "ui/palettes/Velmira.Palettes.Refresh.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class ICommandFactory;
class IDocuments;
class IMessenger;
class IPreferences;
class QAction;
class QLabel;
class TDocumentData;

// Default follows the DefaultUnit preference.
enum class TInfoFrameDisplayUnit : uint8_t { Default, Pixel, Inch, Centimeter, Millimeter };
enum class TInfoFrameColorMode : uint8_t { Auto, Always8Bit, Always16Bit };

// Blue, green, red and alpha of a picked colour in the range the mode asks: the colour's own,
// or through the engine's 8-to-16 or 16-to-8 tables.
std::array<uint16_t, 4> InfoColorToDisplay(const TDocumentColorPickerColor& color, TInfoFrameColorMode mode);

class TInfoFrame : public TPaletteFrame {
  Q_OBJECT

public:
  // The options dialog: the chosen unit and mode, or none when it was cancelled.
  using TOptionsDialog = std::function<std::optional<std::pair<TInfoFrameDisplayUnit, TInfoFrameColorMode>>(
      TInfoFrameDisplayUnit, TInfoFrameColorMode)>;

  explicit TInfoFrame(TContainer& container, QWidget* parent = nullptr);
  ~TInfoFrame() override;

  // "Info.DisplayUnit" and "Info.ColorMode" hold the values' names, read in any case; a name
  // that is no value leaves the setting.
  bool LoadSession(const TSessionValues* values) override;
  bool SaveSession(TSessionValues* values) override;

  void UpdatePosition(bool show, int32_t x, int32_t y);
  void UpdateColor(bool show, int32_t x, int32_t y);
  void UpdateColor(bool show, TColorRGB8 color);
  void UpdateSelection(bool show, int32_t width, int32_t height);
  void UpdateSize();

  TInfoFrameDisplayUnit DisplayUnit() const { return FDisplayUnit; }
  TInfoFrameColorMode ColorMode() const { return FColorMode; }
  TMeasurementUnit MeasurementUnit() const { return FMeasurementUnit; }
  // The value label of a block by its name ("SizeLabel2", "ColorLabel4", ...).
  QString Shown(const char* label) const;
  QAction* MenuFrameOptions() const { return FMenuFrameOptions; }
  TOptionsDialog OptionsDialog;

private:
  void CreateControls();
  void MessageListener(const TMessageBase& message);
  void SetDocument(int32_t documentID);
  void UpdateMeasurementUnit();
  QString FormatValue(int32_t pixels) const;
  void RefreshSelection();
  void ShowColor(const std::optional<TDocumentColorPickerColor>& color);
  void SetLabels(std::initializer_list<const char*> labels, std::initializer_list<QString> texts);
  TDocumentData* Data() const;
  void MenuFrameOptionsClick();

  QAction* FMenuFrameOptions = nullptr;
  int32_t FDocumentID = -1;
  int32_t FDocumentDpi = 0;
  TInfoFrameDisplayUnit FDisplayUnit = TInfoFrameDisplayUnit::Default;
  TInfoFrameColorMode FColorMode = TInfoFrameColorMode::Auto;
  TMeasurementUnit FMeasurementUnit = TMeasurementUnit::Pixel;
  TMessageSubscriptions FMessageSubscriptions;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<IPreferences> FPreferences;
  std::shared_ptr<ICommandFactory> FCommandFactory;
};

// The info palette's frame service, forwarded to the living frame.
class TInfoFrameAccess : public IInfoFrame {
public:
  void UpdatePosition(bool show, int32_t x, int32_t y) override;
  void UpdateColor(bool show, int32_t x, int32_t y) override;
  void UpdateColor(bool show, TColorRGB8 color) override;
  void UpdateSelection(bool show, int32_t width, int32_t height) override;
  void UpdateSize() override;
};

using TInfoFrameBlockablePalette = TFrameBlockablePalette<TInfoFrame>;

// The frame class, the access and the blockable adapter.
void RegisterInfoFrameTypes();
