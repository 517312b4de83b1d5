#pragma once
// The selections palette: the saved selections of the active document, each with its name and
// a thumbnail of its mask. Its buttons and menus save the current selection, load a saved one
// back, create, duplicate, rename and delete saved selections, and choose the thumbnail size.
// Every change of the document runs a named command; the palette itself only makes the
// selected item the active saved selection.

#include "core/Velmira.MessageSubscriptions.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "ui/controls/OVT.FMX.SelectionView.h"
#include "ui/palettes/LayersFrameUnit.PreviewCache.h"
#include "ui/palettes/SelectionsFrameUnit.PreviewGenerator.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/palettes/Velmira.Palettes.FrameAccess.h"
#include "ui/palettes/Velmira.Palettes.Refresh.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class ICommandFactory;
class IDocuments;
class ILocalization;
class IMessenger;
class IPreferences;
class QAction;
class TDocumentData;
class TSelectionItem;
class TSelections;
class TSelectionsDialogHelper;
class TOVTTransparentSpeedButton;

class TSelectionsFrame : public TPaletteFrame {
  Q_OBJECT

public:
  static constexpr int ItemHeight = 30;
  // Shows the options dialog for the current size; the chosen size, or nothing when cancelled.
  using TOptionsDialog =
      std::function<std::optional<TOVTSelectionViewThumbnailSize>(TOVTSelectionViewThumbnailSize)>;

  explicit TSelectionsFrame(TContainer& container, QWidget* parent = nullptr);
  ~TSelectionsFrame() override;

  // "Selections.ThumbnailSize": a name of another case is the size; any other text keeps the
  // view's size.
  bool LoadSession(const TSessionValues* values) override;
  bool SaveSession(TSessionValues* values) override;

  void Update(int32_t selectedItem, TFrameUpdateOptions options);

  int32_t DocumentID() const { return FDocumentID; }
  TOVTSelectionView* SelectionView() const { return FSelectionView; }
  TPreviewCache& PreviewCache() { return FPreviewCache; }
  TOVTTransparentSpeedButton* LoadBtn() const { return FLoadBtn; }
  TOVTTransparentSpeedButton* SaveBtn() const { return FSaveBtn; }
  TOVTTransparentSpeedButton* PropertiesBtn() const { return FPropertiesBtn; }
  TOVTTransparentSpeedButton* DuplicateBtn() const { return FDuplicateBtn; }
  TOVTTransparentSpeedButton* DeleteBtn() const { return FDeleteBtn; }
  TOVTTransparentSpeedButton* NewBtn() const { return FNewBtn; }
  QAction* MenuNew() const { return FMenuNew; }
  QAction* MenuDuplicate() const { return FMenuDuplicate; }
  QAction* MenuDelete() const { return FMenuDelete; }
  QAction* MenuProperties() const { return FMenuProperties; }
  QAction* MenuFrameOptions() const { return FMenuFrameOptions; }
  TOVTPopupMenu* ItemPopupMenu() const { return FItemPopupMenu; }

  // The name a new saved selection takes: "Selection %d" after the document's count.
  QString NewSelectionName() const;

  // Replaced by tests; the real dialog by default.
  TOptionsDialog OptionsDialog;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void CreateControls();
  TDocumentData* Data() const;
  TSelections* Selections() const;
  TSelectionItem* ItemSelection(const TOVTSelectionViewItem& item) const;
  void MessageListener(const TMessageBase& message);
  void ActiveDocumentChanged(int32_t documentID);
  void SetControlsEnabled(bool enabled);
  void UpdateButtons();
  void SelectionViewCreateItem(int index, TOVTSelectionViewItemID& id);
  void SelectionViewUpdateItem(TOVTSelectionViewItem& item);
  QImage SelectionViewGetItemPreview(TOVTSelectionViewItem& item);
  void SelectionViewChange();
  void SelectionViewMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at);
  QSize PreviewSize() const;
  void ValidatePreview(int32_t documentID, int32_t selectionID, TPreviewCacheBitmap& bitmap);
  void MenuNewClick();
  void SaveBtnClick();
  void LoadBtnClick();
  // Opens the dialog of the command on the active saved selection.
  template <class TForm>
  void ExecuteSelectionDialog(TCommandName name);
  void MenuDuplicateClick();
  void MenuPropertiesClick();
  void MenuDeleteClick();
  void MenuFrameOptionsClick();
  void FramePopupMenuPopup();
  void ItemPopupMenuPopup();

  TOVTSelectionView* FSelectionView = nullptr;
  TOVTTransparentSpeedButton* FLoadBtn = nullptr;
  TOVTTransparentSpeedButton* FSaveBtn = nullptr;
  TOVTTransparentSpeedButton* FPropertiesBtn = nullptr;
  TOVTTransparentSpeedButton* FDuplicateBtn = nullptr;
  TOVTTransparentSpeedButton* FDeleteBtn = nullptr;
  TOVTTransparentSpeedButton* FNewBtn = nullptr;
  QAction* FMenuNew = nullptr;
  QAction* FMenuDuplicate = nullptr;
  QAction* FMenuDelete = nullptr;
  QAction* FMenuProperties = nullptr;
  QAction* FMenuFrameOptions = nullptr;
  TOVTPopupMenu* FItemPopupMenu = nullptr;
  QAction* FMenuPopupDuplicate = nullptr;
  QAction* FMenuPopupDelete = nullptr;
  QAction* FMenuPopupProperties = nullptr;

  int32_t FDocumentID = -1;
  int32_t FUpdateCount = 0;
  TMessageSubscriptions FMessageSubscriptions;
  TPreviewCache FPreviewCache;
  std::unique_ptr<TSelectionPreviewGenerator> FPreviewGenerator;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<IPreferences> FPreferences;
  std::shared_ptr<ICommandFactory> FCommandFactory;
  std::shared_ptr<TSelectionsDialogHelper> FDialogHelper;
  std::shared_ptr<ILocalization> FLocalization;
};

// The selections palette's frame service, forwarded to the living frame.
class TSelectionsFrameAccess : public ISelectionsFrame {
public:
  void Update(int32_t selectedItem, TFrameUpdateOptions options) override;
};

using TSelectionsFrameBlockablePalette = TFrameBlockablePalette<TSelectionsFrame>;

// The frame class, the access, the blockable adapter and the delete question.
void RegisterSelectionsFrameTypes();
