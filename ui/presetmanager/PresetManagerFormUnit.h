#pragma once
// The "Preset Manager" window: for the kind chosen in its combo box it shows that kind's
// selector frame and offers renaming, deleting and reordering of the selected entry, moving and
// restoring brush variants, and import and export of preset files. Every action is one call of
// a preset-manager helper with the selected identifier; the libraries announce the change and
// the frames follow it. The window has no cancel: every change is made at once.

#include "core/Velmira.MessageSubscriptions.h"
#include "ui/dialogs/models/Velmira.FormTexts.h"
#include "ui/presetmanager/PresetManagerFormUnit.PresetSelectorFrame.h"
#include "ui/presetmanager/PresetManagerFormUnit.Session.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class IErrorHandler;
class IPresetManagerBrushesHelper;
class IPresetManagerCapturedHelper;
class IPresetManagerCustomShapeHelper;
class IPresetManagerGradientHelper;
class IPresetManagerImagestampHelper;
class IPresetManagerImportExportHelper;
class IPresetManagerPaperHelper;
class QAction;
class QPushButton;
class TOVTComboBox;
class TOVTPopupMenu;
class TOVTPopupMenuButton;
class TOVTTransparentSpeedButton;

struct TPresetManagerFormServices {
  std::shared_ptr<IErrorHandler> ErrorHandler;
  std::shared_ptr<IPresetManagerBrushesHelper> BrushesHelper;
  std::shared_ptr<IPresetManagerPaperHelper> PaperHelper;
  std::shared_ptr<IPresetManagerImagestampHelper> ImagestampHelper;
  std::shared_ptr<IPresetManagerCapturedHelper> CapturedHelper;
  std::shared_ptr<IPresetManagerGradientHelper> GradientHelper;
  std::shared_ptr<IPresetManagerCustomShapeHelper> CustomShapeHelper;
  std::shared_ptr<IPresetManagerImportExportHelper> ImportExportHelper;
  TSelectorFrameServices Frames;

  static TPresetManagerFormServices FromContainer(TContainer& container);
};

class TPresetManagerForm : public QDialog {
public:
  explicit TPresetManagerForm(TPresetManagerFormServices services, QWidget* parent = nullptr);
  ~TPresetManagerForm() override;

  TPresetSelectorPreset ActivePreset() const;
  void ShowPresetKind(TPresetSelectorPreset preset);
  void UpdateButtons();
  // Runs one action unless another runs or the window is being built or switched; an
  // exception is reported and the window stays open.
  void RunAction(const std::function<void()>& action);
  QWidget* SelectorFrame(TPresetSelectorPreset preset) const;
  TOVTPopupMenu* PopupMenu(TPresetSelectorPreset preset) const;

  QPushButton* OkBtn = nullptr;
  QPushButton* ImportBtn = nullptr;
  QPushButton* ExportBtn = nullptr;
  TOVTComboBox* PresetBox = nullptr;
  TOVTPopupMenuButton* MenuBtn = nullptr;
  QWidget* SelectorLayout = nullptr;
  QWidget* BottomLayout = nullptr;
  QWidget* PrimaryLayout = nullptr;
  QWidget* SecondaryLayout = nullptr;
  TOVTTransparentSpeedButton* PrimaryMoveUpBtn = nullptr;
  TOVTTransparentSpeedButton* PrimaryMoveDownBtn = nullptr;
  TOVTTransparentSpeedButton* PrimaryRenameBtn = nullptr;
  TOVTTransparentSpeedButton* PrimaryDeleteBtn = nullptr;
  TOVTTransparentSpeedButton* SecondaryMoveUpBtn = nullptr;
  TOVTTransparentSpeedButton* SecondaryMoveDownBtn = nullptr;
  TOVTTransparentSpeedButton* SecondaryRenameBtn = nullptr;
  TOVTTransparentSpeedButton* SecondaryDeleteBtn = nullptr;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // What a menu of a kind holds besides its view items.
  struct TKindMenu {
    TOVTPopupMenu* Menu = nullptr;
    QAction* Rename = nullptr;
    QAction* Delete = nullptr;
    QAction* List = nullptr;
    QAction* Thumbnail = nullptr;
  };
  struct TBrushesMenu {
    QAction* RenameVariant = nullptr;
    QAction* MoveVariant = nullptr;
    QAction* DeleteVariant = nullptr;
    QAction* SetDefaultVariant = nullptr;
    QAction* RenameCategory = nullptr;
    QAction* DeleteCategory = nullptr;
    QAction* CategoryList = nullptr;
    QAction* CategoryThumbnail = nullptr;
    QAction* VariantList = nullptr;
    QAction* VariantThumbnail = nullptr;
    QAction* VariantStroke = nullptr;
  };

  TFormTexts _;
  TPresetManagerFormServices FServices;
  int32_t FUpdateCount = 0;
  std::array<std::unique_ptr<QWidget>, PresetSelectorPresetCount> FSelectorFrames;
  std::array<TKindMenu, PresetSelectorPresetCount> FMenus;
  TBrushesMenu FBrushesMenu;
  TMessageSubscriptions FMessageSubscriptions;

  void CreateControls();
  void CreateMenus();
  void CreateFrames();
  void ConnectActions();
  void PresetBoxChange();
  void MenuPopup(TPresetSelectorPreset preset);
  void LayoutBottom();

  IPresetSelector* ShownSelector() const;
  IBrushesSelector* ShownBrushesSelector() const;
  IBrushesSelector* BrushesFrame() const;
  QUuid SelectedPreset() const;
  QUuid SelectedCategory() const;
  QUuid SelectedVariant() const;
  bool CanRename(TPresetSelectorPreset preset, const QUuid& id) const;
  bool CanDelete(TPresetSelectorPreset preset, const QUuid& id) const;

  void PrimaryRename();
  void PrimaryDelete();
  void PrimaryMove(bool up);
  void SecondaryMove(bool up);
  void Export();
  void SetCategoryStyle(TOVTPresetViewStyle style);
  void SetVariantStyle(TOVTPresetViewStyle style);
  void SetKindStyle(TOVTPresetViewStyle style);
};
