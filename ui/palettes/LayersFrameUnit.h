#pragma once
// The layers palette: the active document's layer stack as a tree with thumbnails, the blend
// mode, opacity and locks of the active layer, and buttons and menus that create, duplicate,
// delete, move, merge, extend and flatten layers. Every change of the document runs a named
// command; the palette itself only selects the active layer, opens and closes groups and marks
// the document modified when the active layer changes.

#include "commands/Velmira.LayerListItems.h"
#include "core/Velmira.MessageSubscriptions.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.LayerDialogs.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.MenuCommand.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "engine/composite/ZTK.Composite.h"
#include "ui/controls/OVT.FMX.DockFrame.h"
#include "ui/controls/OVT.FMX.LayerView.h"
#include "ui/controls/Velmira.UserInteraction.BlockOverlay.h"
#include "ui/palettes/LayersFrameUnit.PreviewCache.h"
#include "ui/palettes/LayersFrameUnit.PreviewGenerator.h"
#include "ui/palettes/Velmira.Palettes.Images.h"
#include "ui/palettes/Velmira.Palettes.Refresh.h"

#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class TDocumentData;
class TLayersDialogHelper;
class TOVTComboBox;
class TOVTComboTrackBar;
class TOVTLabel;
class TOVTPopupMenu;
class TOVTTransparentSpeedButton;
class TPixelLayer;

// The thumbnail size's name: "Small", "Default" or "Big".
QString ThumbnailSizeToString(TOVTLayerViewThumbnailSize size);
// The size named by text without regard to case; fallback for any other text.
TOVTLayerViewThumbnailSize StringToThumbnailSize(const QString& text, TOVTLayerViewThumbnailSize fallback);

class TLayersFrame : public TOVTDockFrame, public IPalette {
  Q_OBJECT

public:
  // The frame's services, injected when it is made.
  struct TServices {
    std::shared_ptr<IDocuments> Documents;
    std::shared_ptr<ICommandFactory> CommandFactory;
    std::shared_ptr<IMessenger> Messenger;
    // The questions before a deletion and the layer dialogs.
    std::shared_ptr<TLayersDialogHelper> DialogHelper;
    std::shared_ptr<IPreferences> Preferences;
    std::shared_ptr<IMenuCommandFactory> MenuCommandFactory;
    std::shared_ptr<ILocalization> Localization;
    // The buttons' icons; none without it.
    std::shared_ptr<IPaletteImages> Images;
  };
  // Shows the options dialog for the current size; the chosen size, or nothing when cancelled.
  using TOptionsDialog = std::function<std::optional<TOVTLayerViewThumbnailSize>(TOVTLayerViewThumbnailSize)>;

  explicit TLayersFrame(TServices services, QWidget* parent = nullptr);
  ~TLayersFrame() override;

  // The living frame, or none.
  static TLayersFrame* Instance();

  QString ID() const override { return Ident(); }
  QString GetTitle() const override { return windowTitle(); }
  TPaletteKind GetKind() const override { return TPaletteKind::Default; }
  // "Layers.ThumbnailSize"; false without values or on an error.
  bool LoadSession(const TSessionValues* values) override;
  bool SaveSession(TSessionValues* values) override;

  void BlockPalette();
  void UnblockPalette();
  bool IsBlocked() const { return FBlockOverlay.Visible(); }

  // Refreshes the rows, thumbnails and controls; selectedItem is a layer ID.
  void Update(int32_t selectedItem, TFrameUpdateOptions options);
  int32_t DocumentID() const { return FDocumentID; }
  TPreviewCache& PreviewCache() { return FPreviewCache; }

  // The palette options dialog; tests replace it.
  TOptionsDialog OptionsDialog;

  TOVTComboBox* BlendmodeBox;
  TOVTLabel* Label1;
  TOVTComboTrackBar* OpacityEdit;
  TOVTLabel* Label2;
  TOVTTransparentSpeedButton* LockPositionBtn;
  TOVTTransparentSpeedButton* LockAllBtn;
  TOVTTransparentSpeedButton* LockTransparencyBtn;
  TOVTLayerView* LayerView;
  TOVTTransparentSpeedButton* MoveOneUpBtn;
  TOVTTransparentSpeedButton* MoveOneDownBtn;
  TOVTTransparentSpeedButton* SettingsBtn;
  TOVTTransparentSpeedButton* MergeDownBtn;
  TOVTTransparentSpeedButton* CopyBtn;
  TOVTTransparentSpeedButton* DeleteBtn;
  TOVTTransparentSpeedButton* NewLayerBtn;
  TOVTTransparentSpeedButton* NewGroupBtn;
  TOVTPopupMenu* PixelPopupMenu;
  TOVTPopupMenu* GroupPopupMenu;
  TOVTPopupMenu* FramePopupMenu;
  QAction* MenuPixelProperties;
  QAction* MenuPixelConvert;
  QAction* MenuPixelDuplicate;
  QAction* MenuPixelDelete;
  QAction* MenuPixelExpand;
  QAction* MenuGroupProperties;
  QAction* MenuGroupDuplicate;
  QAction* MenuGroupDelete;
  QAction* MenuFrameNewPixel;
  QAction* MenuFrameDuplicate;
  QAction* MenuFrameDelete;
  QAction* MenuFrameNewGroup;
  QAction* MenuFrameProperties;
  QAction* MenuFrameExpand;
  QAction* MenuFrameMergeVisible;
  QAction* MenuFrameFlatten;
  QAction* MenuFrameOptions;

  // The handlers of the buttons and menu items, by their names.
  void BlendmodeBoxChange();
  void OpacityEditChange();
  void OpacityEditEnter();
  void OpacityEditExit();
  void OpacityEditShowDropDown();
  void OpacityEditHideDropDown();
  void LockingBtnClick();
  void MoveOneUpBtnClick();
  void MoveOneDownBtnClick();
  void MergeDownBtnClick();
  void CopyBtnClick();
  void DeleteBtnClick();
  void NewLayerBtnClick();
  void NewGroupBtnClick();
  void SettingsBtnClick();
  void MenuFrameNewPixelClick();
  void MenuFrameNewGroupClick();
  void MenuPixelConvertClick();
  void MenuPixelExpandClick();
  void MenuFrameMergeVisibleClick();
  void MenuFrameFlattenClick();
  void MenuFrameOptionsClick();
  // The menus' states before they open.
  void FramePopupMenuPopup();
  void PixelPopupMenuPopup();
  void GroupPopupMenuPopup();
  // The view's pointer handling at a viewport point.
  void LayerViewMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at);
  void LayerViewDblClick(QPoint at);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

private:
  // Raises the update count for its lifetime.
  class TUpdating {
  public:
    explicit TUpdating(TLayersFrame& frame) : FFrame(frame) { ++FFrame.FUpdateCount; }
    ~TUpdating() { --FFrame.FUpdateCount; }
    TUpdating(const TUpdating&) = delete;
    TUpdating& operator=(const TUpdating&) = delete;

  private:
    TLayersFrame& FFrame;
  };

  void CreateControls();
  void CreateMenus();
  void ConnectControls();
  QString _(const QString& text) const;

  void HandleMessage(const TMessageBase& message);
  void HandleShortcut(uint32_t id);
  void SetDocumentID(int32_t id);
  void SetControlsEnabled(bool enabled);
  void UpdateActiveLayer(TFrameUpdateOptions options);
  void UpdateLayer(int32_t layerID, TFrameUpdateOptions options);
  void UpdateBlendAndOpacity(const TPixelLayer& layer);
  void UpdateLocking(const TPixelLayer& layer);
  void UpdateButtons(const TPixelLayer& layer);
  void SelectLayerItem(int32_t layerID);

  // The shown document's data and active layer; none without them.
  TDocumentData* Data() const;
  TPixelLayer* ActiveLayer() const;
  // The layer of an item of the shown document; none for a stale or foreign item.
  TPixelLayer* ItemLayer(const TOVTLayerViewItem& item) const;
  TOVTLayerViewItemID ItemID(int32_t layerID) const { return {FDocumentID, layerID}; }
  void Execute(TCommandName name, TCommandParameterPtr parameter, TCommandOptions options = {});
  // Asks for the command with the dialog; nothing without a dialog.
  void ExecuteDialog(TCommandName name, const TCommandDialogClass& dialog);
  void ExecuteDialog(TCommandName name, TLayerDialogKind kind);
  // Whether the layer dialog of the kind can open: a control that only opens it is enabled then.
  bool CanOpen(TLayerDialogKind kind) const;
  QString NewLayerName(const char* format, int32_t count) const;
  void MarkDocumentModified(int32_t documentID);

  // The view's events.
  int LayerViewGetItemsCount();
  void LayerViewCreateItem(int index, TOVTLayerViewItemOptions& options, TOVTLayerViewItemID& id);
  void LayerViewUpdateItem(TOVTLayerViewItem& item);
  QImage LayerViewGetItemPreview(TOVTLayerViewItem& item);
  void LayerViewChange();
  void LayerViewChangeCheck(TOVTLayerViewItem& item);
  void LayerViewChangeProtected(TOVTLayerViewItem& item);
  void LayerViewChangeExpanded(TOVTLayerViewItem& item);

  QSize GetPreviewSize() const;
  void ValidatePreview(int32_t documentID, int32_t layerID, TPreviewCacheBitmap& bitmap);
  void ShowOptions();

  TServices FServices;
  int32_t FDocumentID = NoDocumentID;
  int32_t FUpdateCount = 0;
  TMessageSubscriptions FMessageSubscriptions;
  TPreviewCache FPreviewCache;
  std::unique_ptr<TLayerPreviewGenerator> FPreviewGenerator;
  bool FLayerOpacityUndoNeeded = true;
  TBlockOverlay FBlockOverlay;

  QWidget* FTopLayout;
  QWidget* FAlmostTopLayout;
  QWidget* FBottomLayout;
};
