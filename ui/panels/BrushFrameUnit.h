#pragma once
// The brush palette: sixteen settings panels of the active brush variant, one
// shown at a time (most made when first shown), chosen from a list at the left or, in the compact style,
// from a combo box at the top; under them the previews of the variant's tip and
// of a sample stroke. Its pop-up menu captures brushes and image stamps, saves
// and resets variants and opens the preset manager; an item is usable only when
// the program has what it runs.

#include "core/Velmira.MessageSubscriptions.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/palettes/Velmira.Palettes.FrameAccess.h"

#include <QSize>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ICommandFactory;
class IMessenger;
class QAction;
class QLabel;
class QStackedWidget;
class QTimer;
class TBrushPreview;
class TOVTComboBox;
class TOVTListBox;

enum class TBrushFrameStyle : uint8_t { Default, Compact };

// "Default" or "Compact"; a style from its name in any case, fallback for
// another name.
QString BrushFrameStyleToString(TBrushFrameStyle style);
TBrushFrameStyle StringToBrushFrameStyle(const QString& text, TBrushFrameStyle fallback);

class TBrushFrame : public TPaletteFrame {
  Q_OBJECT

public:
  static const QString StyleKey;
  static constexpr QSize DefaultSize{330, 390};
  static constexpr QSize MaximumSize{500, 390};
  static constexpr int CompactMinWidth = 230;
  static constexpr int ResizeDelay = 500;
  static constexpr int SizeEntry = 1;
  // The entries' captions, untranslated, in navigation order.
  static const QStringList Captions;

  explicit TBrushFrame(TContainer& container, QWidget* parent = nullptr);
  ~TBrushFrame() override;

  bool LoadSession(const TSessionValues* values) override;
  bool SaveSession(TSessionValues* values) override;

  TBrushFrameStyle Style() const { return FStyle; }
  void SetStyle(TBrushFrameStyle style);
  int32_t Active() const { return FActive; }
  // Shows the entry; an index outside the entries shows none.
  void SetActiveEntry(int32_t index);
  int EntryCount() const { return int(FEntries.size()); }
  // The entry's panel, made now if it has not been shown yet.
  QWidget* Entry(int index);
  // Whether the entry's panel has been made.
  bool HasEntry(int index) const { return FEntries[size_t(index)].Frame != nullptr; }
  QWidget* ShownEntry() const;

  TOVTListBox* NavigationListBox() const { return FNavigationListBox; }
  TOVTComboBox* NavigationComboBox() const { return FNavigationComboBox; }
  QTimer* ResizeTimer() const { return FResizeTimer; }
  bool ResizeArmed() const { return FResizeArmed; }
  // The colours the preview draws in for the current user-interface style.
  static std::pair<uint32_t, uint32_t> PreviewColors();
  TBrushPreview* Preview() const { return FBrushPreview.get(); }

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  struct TBrushEntry {
    // Null until the panel is first needed.
    QWidget* Frame;
    QString Caption;
  };
  void CreateControls();
  void CreateEntries();
  QWidget* MakeEntry(int index);
  void CreatePopupItems();
  void UpdateNavigation();
  void NavigationChange(int index);
  void MessageListener(const TMessageBase& message);
  void UpdatePreview();
  void FramePopupMenuPopup();
  // Runs a menu action through the command factory unless one is running.
  void Execute(const std::function<void()>& action);
  void MenuPresetManagerClick();
  void MenuVariantAsCommandClick();

  TBrushFrameStyle FStyle = TBrushFrameStyle::Default;
  std::vector<TBrushEntry> FEntries;
  // The session values last loaded, for the panels made after they were.
  std::optional<TSessionValues> FLoadedSession;
  // The panels made so far have had their first refresh: a panel made later refreshes at once.
  bool FEntriesRefreshed = false;
  int32_t FActive = -1;
  int32_t FUpdateCount = 0;
  QSize FResizeLastSize;
  bool FResizeArmed = false;
  TMessageSubscriptions FMessageSubscriptions;

  QWidget* FCompactNavigationLayout = nullptr;
  QWidget* FDefaultNavigationLayout = nullptr;
  TOVTComboBox* FNavigationComboBox = nullptr;
  TOVTListBox* FNavigationListBox = nullptr;
  QStackedWidget* FEntryLayout = nullptr;
  QLabel* FBrushTipPreviewImage = nullptr;
  QLabel* FBrushStrokePreviewImage = nullptr;
  QTimer* FResizeTimer = nullptr;
  QAction* FMenuCaptureBrush = nullptr;
  QAction* FMenuCaptureImagestamp = nullptr;
  QAction* FMenuSaveVariant = nullptr;
  QAction* FMenuVariantAsCommand = nullptr;
  QAction* FMenuSetDefaultVariant = nullptr;
  QAction* FMenuRestoreVariant = nullptr;
  QAction* FMenuPresetManager = nullptr;

  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<ICommandFactory> FCommandFactory;
  std::unique_ptr<TBrushPreview> FBrushPreview;
  bool FHasPresetManager = false;
  bool FHasCustomPalettesHelper = false;
};

using TBrushFrameBlockablePalette = TFrameBlockablePalette<TBrushFrame>;

// The frame class and the blockable adapter.
void RegisterBrushFrameTypes();
