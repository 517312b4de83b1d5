#pragma once
// The colour-set palette: the current colour set as a grid of swatches, with a row of the
// recently used colours above it. A click makes a swatch the active colour. Its buttons and
// menu add the active colour, remove the last swatch, reset, load, replace, save, sort and
// capture the set, pick one of the installed or saved colour-set files, and choose the size
// of the swatches. The set itself is the colour-set library's.

#include "core/Velmira.MessageSubscriptions.h"
#include "ui/controls/OVT.FMX.ColorSetView.h"
#include "ui/palettes/ColorSetFrameUnit.ColorSets.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/palettes/Velmira.Palettes.FrameAccess.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class IColorSetFileDialogs;
class IColorSetLibrary;
class IColors;
class IColorsHistory;
class ICommandFactory;
class IDialogs;
class IDocuments;
class IInfoFrame;
class ILocalization;
class IMessenger;
class IProgress;
class QAction;
class TOVTTransparentSpeedButton;
enum class TColorSetSortOrder : uint8_t;

class TColorSetFrame : public TPaletteFrame {
  Q_OBJECT

public:
  // The sort's choice, or nothing when the dialog was cancelled.
  struct TSortChoice {
    TColorSetSortOrder Order;
    bool Dsc;
  };
  using TSortDialog = std::function<std::optional<TSortChoice>()>;
  using TOptionsDialog = std::function<std::optional<TOVTColorSetViewSwatchSize>(TOVTColorSetViewSwatchSize)>;

  explicit TColorSetFrame(TContainer& container, QWidget* parent = nullptr);
  ~TColorSetFrame() override;

  // "ColorSet.SwatchSize": "Tiny", "Small" or "Large" in any case; other text keeps the size.
  bool LoadSession(const TSessionValues* values) override;
  bool SaveSession(TSessionValues* values) override;

  // The swatch counts from the library and the history, and the buttons.
  void UpdateViews(bool setView, bool recent);

  TOVTColorSetView* ColorSetView() const { return FColorSetView; }
  TOVTColorSetView* RecentView() const { return FRecentView; }
  TOVTTransparentSpeedButton* AddBtn() const { return FAddBtn; }
  TOVTTransparentSpeedButton* DeleteBtn() const { return FDeleteBtn; }
  QAction* MenuCaptureNewSet() const { return FMenuCaptureNewSet; }
  QAction* MenuAdd() const { return FMenuAdd; }
  QAction* MenuResetSet() const { return FMenuResetSet; }
  QAction* MenuSaveSet() const { return FMenuSaveSet; }
  QAction* MenuLoadSet() const { return FMenuLoadSet; }
  QAction* MenuReplaceSet() const { return FMenuReplaceSet; }
  QAction* MenuSortSet() const { return FMenuSortSet; }
  QAction* MenuFrameOptions() const { return FMenuFrameOptions; }
  QAction* MenuSeparator4() const { return FMenuSeparator4; }
  // The items of the colour-set files, in list order.
  const std::vector<QAction*>& MenuColorSets() const { return FMenuColorSets; }
  const TColorSets& ColorSets() const { return *FColorSets; }
  // Refreshes the enabled state of the menu, as opening it does.
  void FramePopupMenuPopup();

  // Replaced by tests; the real dialogs by default.
  TSortDialog SortDialog;
  TOptionsDialog OptionsDialog;

private:
  void CreateControls();
  void InitColorSets();
  void MessageListener(const TMessageBase& message);
  QRgb GetSwatch(const TOVTColorSetView* view, int index);
  void SelectSwatch(const TOVTColorSetView* view, int index);
  void SwatchHover(const TOVTColorSetView* view, int index);
  // Runs the action through the command factory with the update count raised, unless it is.
  void RunAction(std::function<void()> action);
  // Yes replaces, Append appends; the load runs then and the views follow.
  void AskAndLoad(const QString& message, const std::function<void(bool append)>& load);
  void AddBtnClick();
  void DeleteBtnClick();
  void MenuCaptureNewSetClick();
  void MenuResetSetClick();
  void MenuSaveSetClick();
  void MenuLoadSetClick(bool append);
  void MenuSortSetClick();
  void MenuFrameOptionsClick();
  void MenuColorSetsClick(int index);
  void ColorSetsChanged();

  TOVTColorSetView* FRecentView = nullptr;
  TOVTColorSetView* FColorSetView = nullptr;
  TOVTTransparentSpeedButton* FAddBtn = nullptr;
  TOVTTransparentSpeedButton* FDeleteBtn = nullptr;
  QAction* FMenuCaptureNewSet = nullptr;
  QAction* FMenuAdd = nullptr;
  QAction* FMenuResetSet = nullptr;
  QAction* FMenuSaveSet = nullptr;
  QAction* FMenuLoadSet = nullptr;
  QAction* FMenuReplaceSet = nullptr;
  QAction* FMenuSortSet = nullptr;
  QAction* FMenuFrameOptions = nullptr;
  QAction* FMenuSeparator4 = nullptr;
  std::vector<QAction*> FMenuColorSets;

  // The sort's worker raises and lowers it too.
  std::atomic<int32_t> FUpdateCount = 0;
  TMessageSubscriptions FMessageSubscriptions;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<IColorSetLibrary> FColorSetLibrary;
  std::shared_ptr<IColors> FColors;
  std::shared_ptr<ICommandFactory> FCommandFactory;
  std::shared_ptr<IDialogs> FDialogs;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<IColorsHistory> FColorsHistory;
  std::shared_ptr<IProgress> FProgress;
  std::shared_ptr<IColorSetFileDialogs> FFileDialogs;
  std::shared_ptr<ILocalization> FLocalization;
  QString FUserFolder;
  std::unique_ptr<TColorSets> FColorSets;
};

using TColorSetFrameBlockablePalette = TFrameBlockablePalette<TColorSetFrame>;

// The frame class and the blockable adapter.
void RegisterColorSetFrameTypes();
