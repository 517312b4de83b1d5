/*
 * Builds the preset manager window and routes its buttons and menus to the helper of the preset
 * kind chosen in PresetBox. Each kind has a selector frame and a menu, both made once in the
 * constructor and stored by enum value; ShowPresetKind puts one of the frames into the window and
 * detaches the others. Actions read the selection from the shown frame at the moment they run.
 * FUpdateCount is the shared guard: while it is above zero, RunAction and PresetBoxChange do
 * nothing. View styles go both to the frames and to TPresetManagerSession, so the next window
 * opens with them.
 */
#include "ui/presetmanager/PresetManagerFormUnit.h"

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"
#include "core/contracts/Velmira.Interfaces.PresetManagerHelpers.h"
#include "core/contracts/Velmira.Interfaces.PresetManagerImportExportHelper.h"
#include "ui/controls/OVT.FMX.Button.h"
#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.PopupMenuButton.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/presetmanager/PresetManagerFormUnit.BrushSelectorFrame.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Null stands for a service that is not registered, and users of the result have to test for it.
template <class T>
std::shared_ptr<T> OptionalFormService(TContainer& container) {
  return container.HasService<T>() ? container.Resolve<T>() : nullptr;
}

constexpr int BottomButtonWidth = 23;
constexpr int BottomButtonHeight = 22;
// The gap between the two button groups, taken from the left half in LayoutBottom.
constexpr int PrimaryLayoutRightMargin = 4;

// The list whose style a kind's frame keeps in the session.
TPresetManagerSessionView SessionViewOf(TPresetSelectorPreset preset) {
  // Brushes have two lists and so two styles. This answers with the variant list; the category
  // list is named directly where it is needed.
  switch (preset) {
  case TPresetSelectorPreset::Paper:
    return TPresetManagerSessionView::Paper;
  case TPresetSelectorPreset::Imagestamp:
    return TPresetManagerSessionView::Imagestamp;
  case TPresetSelectorPreset::Captured:
    return TPresetManagerSessionView::Captured;
  case TPresetSelectorPreset::Gradient:
    return TPresetManagerSessionView::Gradient;
  case TPresetSelectorPreset::CustomShape:
    return TPresetManagerSessionView::CustomShape;
  case TPresetSelectorPreset::Brushes:
    break;
  }
  return TPresetManagerSessionView::Variant;
}

// Must hold every kind except Brushes: CreateMenus and CreateFrames loop over it, and a kind left
// out would have neither a menu nor a frame.
constexpr TPresetSelectorPreset OtherKinds[] = {TPresetSelectorPreset::Paper, TPresetSelectorPreset::Imagestamp,
                                                TPresetSelectorPreset::Captured, TPresetSelectorPreset::Gradient,
                                                TPresetSelectorPreset::CustomShape};

// The kind's name in the menu texts ("Rename Custom Shape...").
const char* KindMenuName(TPresetSelectorPreset preset) {
  // The text becomes part of the phrases in CreateMenus, which also derives the object names from
  // it by removing spaces.
  switch (preset) {
  case TPresetSelectorPreset::Paper:
    return "Paper";
  case TPresetSelectorPreset::Imagestamp:
    return "Imagestamp";
  case TPresetSelectorPreset::Captured:
    return "Captured";
  case TPresetSelectorPreset::Gradient:
    return "Gradient";
  case TPresetSelectorPreset::CustomShape:
    return "Custom Shape";
  case TPresetSelectorPreset::Brushes:
    break;
  }
  return "Brushes";
}

} // namespace

// Only the error handler is treated as optional here. The helpers are later called without a null
// check, so they have to be registered.
TPresetManagerFormServices TPresetManagerFormServices::FromContainer(TContainer& container) {
  TPresetManagerFormServices services;
  services.ErrorHandler = OptionalFormService<IErrorHandler>(container);
  services.BrushesHelper = container.Resolve<IPresetManagerBrushesHelper>();
  services.PaperHelper = container.Resolve<IPresetManagerPaperHelper>();
  services.ImagestampHelper = container.Resolve<IPresetManagerImagestampHelper>();
  services.CapturedHelper = container.Resolve<IPresetManagerCapturedHelper>();
  services.GradientHelper = container.Resolve<IPresetManagerGradientHelper>();
  services.CustomShapeHelper = container.Resolve<IPresetManagerCustomShapeHelper>();
  services.ImportExportHelper = container.Resolve<IPresetManagerImportExportHelper>();
  services.Frames = TSelectorFrameServices::FromContainer(container);
  return services;
}

// The translator `_` reads services before FServices takes it over by move, so `_` must be
// declared ahead of FServices in the class. Controls come before menus and frames, because
// ShowPresetKind, called by CreateFrames, uses both.
TPresetManagerForm::TPresetManagerForm(TPresetManagerFormServices services, QWidget* parent)
    : QDialog(parent), _(services.Frames.Localization, QStringLiteral("PresetManagerForm")),
      FServices(std::move(services)) {
  setObjectName(QStringLiteral("PresetManagerForm"));
  setWindowTitle(_("Preset Manager"));
  // No title-bar buttons: OK and Escape close the window.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  resize(620, 550);
  setMinimumSize(520, 450);
  CreateControls();
  CreateMenus();
  // Holds back RunAction and PresetBoxChange until all frames exist. The count is restored on both
  // paths, and a failure is passed on to whoever opens the window.
  ++FUpdateCount;
  try {
    CreateFrames();
  } catch (...) {
    --FUpdateCount;
    throw;
  }
  --FUpdateCount;
  ConnectActions();
  // A changed selection can change what may be renamed or deleted, so either message refreshes the
  // buttons. The callback captures this, which is why the destructor has to unsubscribe.
  if (FServices.Frames.Messenger)
    SubscribeMessages(FMessageSubscriptions, *FServices.Frames.Messenger,
                      [this](const void*, const TMessageBase&) { UpdateButtons(); },
                      {MessageClassOf<TBrushesSelectorChangedMessage>(), MessageClassOf<TPresetSelectorChangedMessage>()});
  OkBtn->setFocus();
}

TPresetManagerForm::~TPresetManagerForm() {
  // Done first, so that no message reaches UpdateButtons while the frames are being taken apart.
  if (FServices.Frames.Messenger)
    UnsubscribeMessages(FMessageSubscriptions, *FServices.Frames.Messenger);
  // The window owns its frames, also the one shown in it.
  for (auto& frame : FSelectorFrames)
    if (frame)
      frame->setParent(nullptr);
}

// Builds the window in two columns: on the left the type row, the selector area that takes all
// spare height, and the row of small buttons; on the right the fixed column with OK, Import and
// Export. The controls get object names here, but most signals are connected later in
// ConnectActions.
void TPresetManagerForm::CreateControls() {
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(0, 0, 8, 0);
  outer->setSpacing(0);
  auto* content = new QVBoxLayout();
  content->setSpacing(0);
  outer->addLayout(content, 1);

  auto* top = new QWidget(this);
  top->setObjectName(QStringLiteral("TopLayout"));
  top->setFixedHeight(38);
  auto* label = new TOVTLabel(_("Preset type:"), top);
  label->setObjectName(QStringLiteral("Label1"));
  label->move(8, 10);
  PresetBox = new TOVTComboBox(top);
  PresetBox->setObjectName(QStringLiteral("PresetBox"));
  // The order must match TPresetSelectorPreset, since ActivePreset casts the box's index to it and
  // ShowPresetKind casts back.
  for (const char* text : {"Brushes", "Paper", "Imagestamp", "Captured", "Gradient", "Custom Shape"})
    PresetBox->addItem(_(text));
  PresetBox->setCurrentIndex(0);
  // Placed after the label's translated width: a label 60 wide puts the box at 76 and the menu
  // button at 280.
  const int boxLeft = 8 + label->sizeHint().width() + 8;
  PresetBox->setGeometry(boxLeft, 8, 200, 22);
  MenuBtn = new TOVTPopupMenuButton(top);
  MenuBtn->setObjectName(QStringLiteral("MenuBtn"));
  MenuBtn->setIcon(style()->standardIcon(QStyle::SP_ToolBarVerticalExtensionButton));
  MenuBtn->setToolTip(_("Menu"));
  MenuBtn->setGeometry(boxLeft + 200 + 4, 9, 21, 20);
  content->addWidget(top);

  SelectorLayout = new QWidget(this);
  SelectorLayout->setObjectName(QStringLiteral("SelectorLayout"));
  auto* selector = new QVBoxLayout(SelectorLayout);
  selector->setContentsMargins(8, 0, 16, 0);
  content->addWidget(SelectorLayout, 1);

  BottomLayout = new QWidget(this);
  BottomLayout->setObjectName(QStringLiteral("BottomLayout"));
  BottomLayout->setFixedHeight(BottomButtonHeight);
  // The two button groups are placed by hand, so each resize of this widget has to reach
  // LayoutBottom through eventFilter.
  BottomLayout->installEventFilter(this);
  content->addSpacing(2);
  auto* bottomRow = new QHBoxLayout();
  bottomRow->setContentsMargins(8, 0, 16, 0);
  bottomRow->addWidget(BottomLayout);
  content->addLayout(bottomRow);
  content->addSpacing(8);

  // A plain child without a layout; LayoutBottom gives it its geometry.
  const auto group = [this](const QString& name) {
    auto* layout = new QWidget(BottomLayout);
    layout->setObjectName(name);
    return layout;
  };
  PrimaryLayout = group(QStringLiteral("PrimaryLayout"));
  SecondaryLayout = group(QStringLiteral("SecondaryLayout"));
  // Buttons stand side by side by index, so index 2 starts at x = 46.
  const auto button = [this](QWidget* parent, const QString& name, QStyle::StandardPixmap icon, const char* hint,
                             int index) {
    auto* speed = new TOVTTransparentSpeedButton(parent);
    speed->setObjectName(name);
    speed->setIcon(style()->standardIcon(icon));
    speed->setToolTip(_(hint));
    speed->setGeometry(index * BottomButtonWidth, 0, BottomButtonWidth, BottomButtonHeight);
    return speed;
  };
  PrimaryMoveUpBtn = button(PrimaryLayout, QStringLiteral("PrimaryMoveUpBtn"), QStyle::SP_ArrowUp, "Move Up", 0);
  PrimaryMoveDownBtn = button(PrimaryLayout, QStringLiteral("PrimaryMoveDownBtn"), QStyle::SP_ArrowDown, "Move Down", 1);
  PrimaryRenameBtn = button(PrimaryLayout, QStringLiteral("PrimaryRenameBtn"), QStyle::SP_FileDialogDetailedView,
                            "Rename", 2);
  PrimaryDeleteBtn = button(PrimaryLayout, QStringLiteral("PrimaryDeleteBtn"), QStyle::SP_TrashIcon, "Delete", 3);
  SecondaryMoveUpBtn = button(SecondaryLayout, QStringLiteral("SecondaryMoveUpBtn"), QStyle::SP_ArrowUp, "Move Up", 0);
  SecondaryMoveDownBtn =
      button(SecondaryLayout, QStringLiteral("SecondaryMoveDownBtn"), QStyle::SP_ArrowDown, "Move Down", 1);
  SecondaryRenameBtn = button(SecondaryLayout, QStringLiteral("SecondaryRenameBtn"),
                              QStyle::SP_FileDialogDetailedView, "Rename", 2);
  SecondaryDeleteBtn = button(SecondaryLayout, QStringLiteral("SecondaryDeleteBtn"), QStyle::SP_TrashIcon, "Delete", 3);

  auto* buttons = new QWidget(this);
  buttons->setObjectName(QStringLiteral("ButtonsLayout"));
  buttons->setFixedWidth(88);
  const auto push = [buttons, this](const QString& name, const char* text, int top) {
    auto* pushButton = new TOVTButton(buttons);
    pushButton->setObjectName(name);
    pushButton->setText(_(text));
    pushButton->setGeometry(0, top, 88, 22);
    return pushButton;
  };
  OkBtn = push(QStringLiteral("OkBtn"), "OK", 6);
  // Enter then presses OK unless the focused control takes the key itself.
  OkBtn->setDefault(true);
  ImportBtn = push(QStringLiteral("ImportBtn"), "Import...", 43);
  ExportBtn = push(QStringLiteral("ExportBtn"), "Export...", 70);
  outer->addWidget(buttons);
}

// Makes the brushes menu with its variant and category parts, then one smaller menu for each other
// kind. Enabled states and check marks are not set here; MenuPopup works them out each time a menu
// opens.
void TPresetManagerForm::CreateMenus() {
  const auto item = [this](TOVTPopupMenu* menu, const char* text, const QString& name) {
    QAction* action = menu->addAction(_(text));
    action->setObjectName(name);
    return action;
  };
  // The cast is unchecked: callers must pass a TOVTPopupMenu, although the parameter type would
  // take any QMenu.
  const auto checkable = [&item](QMenu* menu, const char* text, const QString& name) {
    QAction* action = item(static_cast<TOVTPopupMenu*>(menu), text, name);
    action->setCheckable(true);
    return action;
  };

  auto* brushes = new TOVTPopupMenu(this);
  brushes->setObjectName(QStringLiteral("BrushesPopupMenu"));
  TBrushesMenu& b = FBrushesMenu;
  b.RenameVariant = item(brushes, "Rename Variant...", QStringLiteral("MenuRenameVariant"));
  b.MoveVariant = item(brushes, "Move Variant...", QStringLiteral("MenuMoveVariant"));
  b.DeleteVariant = item(brushes, "Delete Variant", QStringLiteral("MenuDeleteVariant"));
  b.SetDefaultVariant = item(brushes, "Set Default Variant", QStringLiteral("MenuSetDefaultVariant"));
  brushes->addSeparator();
  b.RenameCategory = item(brushes, "Rename Category...", QStringLiteral("MenuRenameCategory"));
  b.DeleteCategory = item(brushes, "Delete Category", QStringLiteral("MenuDeleteCategory"));
  brushes->addSeparator();
  auto* categoryView = new TOVTPopupMenu(brushes);
  categoryView->setObjectName(QStringLiteral("MenuCategoryView"));
  categoryView->setTitle(_("Category View"));
  b.CategoryList = checkable(categoryView, "List", QStringLiteral("MenuCategoryList"));
  b.CategoryThumbnail = checkable(categoryView, "Thumbnail", QStringLiteral("MenuCategoryThumbnail"));
  brushes->addMenu(categoryView);
  auto* variantView = new TOVTPopupMenu(brushes);
  variantView->setObjectName(QStringLiteral("MenuVariantView"));
  variantView->setTitle(_("Variant View"));
  b.VariantList = checkable(variantView, "List", QStringLiteral("MenuVariantList"));
  b.VariantThumbnail = checkable(variantView, "Thumbnail", QStringLiteral("MenuVariantThumbnail"));
  b.VariantStroke = checkable(variantView, "Stroke Thumbnail", QStringLiteral("MenuVariantStrokeThumbnail"));
  brushes->addMenu(variantView);
  brushes->addSeparator();
  QAction* restore = item(brushes, "Restore Default Variant", QStringLiteral("MenuRestoreDefaultVariant"));
  QAction* restoreAll = item(brushes, "Restore All Default Variants", QStringLiteral("MenuRestoreAllDefaultVariants"));
  FMenus[size_t(TPresetSelectorPreset::Brushes)].Menu = brushes;
  // aboutToShow fires before the menu is drawn, so the states MenuPopup sets are the ones the user
  // sees.
  connect(brushes, &QMenu::aboutToShow, this, [this] { MenuPopup(TPresetSelectorPreset::Brushes); });

  // A plain pointer for the closures below; FServices keeps the helper for as long as the window
  // lives.
  auto* helper = FServices.BrushesHelper.get();
  // Wraps a call so that it goes through RunAction, with its guard and error report. The closures
  // ask for the selection when the item is clicked, not now.
  const auto run = [this](QAction* action, std::function<void()> call) {
    connect(action, &QAction::triggered, this, [this, call = std::move(call)] { RunAction(call); });
  };
  run(b.RenameVariant, [this, helper] { helper->RenameVariant(SelectedVariant()); });
  run(b.MoveVariant, [this, helper] { helper->MoveVariant(SelectedVariant()); });
  run(b.DeleteVariant, [this, helper] { helper->DeleteVariant(SelectedVariant()); });
  run(b.SetDefaultVariant, [this, helper] { helper->SetDefaultVariant(SelectedVariant()); });
  run(b.RenameCategory, [this, helper] { helper->RenameCategory(SelectedCategory()); });
  run(b.DeleteCategory, [this, helper] { helper->DeleteCategory(SelectedCategory()); });
  run(restore, [this, helper] { helper->RestoreDefaultVariant(SelectedVariant()); });
  run(restoreAll, [helper] { helper->RestoreAllDefaultVariants(); });
  // The style items call their setters directly, without RunAction. Clicking a checkable item also
  // flips its own mark, even on the style already in use; MenuPopup puts the marks right at the
  // next opening.
  connect(b.CategoryList, &QAction::triggered, this, [this] { SetCategoryStyle(TOVTPresetViewStyle::List); });
  connect(b.CategoryThumbnail, &QAction::triggered, this, [this] { SetCategoryStyle(TOVTPresetViewStyle::Icons); });
  connect(b.VariantList, &QAction::triggered, this, [this] { SetVariantStyle(TOVTPresetViewStyle::List); });
  connect(b.VariantThumbnail, &QAction::triggered, this, [this] { SetVariantStyle(TOVTPresetViewStyle::Icons); });
  connect(b.VariantStroke, &QAction::triggered, this, [this] { SetVariantStyle(TOVTPresetViewStyle::Detailed); });

  for (TPresetSelectorPreset preset : OtherKinds) {
    const QString kind = QString::fromLatin1(KindMenuName(preset));
    // "Custom Shape" becomes "CustomShape", which gives names such as "CustomShapePopupMenu" and
    // "MenuRenameCustomShape".
    const QString bare = QString(kind).remove(QLatin1Char(' '));
    auto* menu = new TOVTPopupMenu(this);
    menu->setObjectName(bare + QStringLiteral("PopupMenu"));
    TKindMenu& entry = FMenus[size_t(preset)];
    entry.Menu = menu;
    // The kind is filled in before the text goes to `_`, so the lookup sees the whole phrase, such
    // as "Rename Paper...".
    entry.Rename = menu->addAction(_(QStringLiteral("Rename %1...").arg(kind)));
    entry.Rename->setObjectName(QStringLiteral("MenuRename") + bare);
    entry.Delete = menu->addAction(_(QStringLiteral("Delete %1").arg(kind)));
    entry.Delete->setObjectName(QStringLiteral("MenuDelete") + bare);
    menu->addSeparator();
    entry.List = checkable(menu, "List", QStringLiteral("Menu") + bare + QStringLiteral("List"));
    entry.Thumbnail = checkable(menu, "Thumbnail", QStringLiteral("Menu") + bare + QStringLiteral("Thumbnail"));
    connect(menu, &QMenu::aboutToShow, this, [this, preset] { MenuPopup(preset); });
    // Works on the active kind rather than the loop's preset. The two agree because ShowPresetKind
    // gives MenuBtn the menu of the kind it shows.
    run(entry.Rename, [this] { PrimaryRename(); });
    run(entry.Delete, [this] { PrimaryDelete(); });
    connect(entry.List, &QAction::triggered, this, [this] { SetKindStyle(TOVTPresetViewStyle::List); });
    connect(entry.Thumbnail, &QAction::triggered, this, [this] { SetKindStyle(TOVTPresetViewStyle::Icons); });
  }
}

// Makes all frames up front and without a parent; ShowPresetKind then attaches the brushes frame.
// Switching kinds later only moves existing frames, so each keeps its state. The remembered styles
// are applied last.
void TPresetManagerForm::CreateFrames() {
  FSelectorFrames[size_t(TPresetSelectorPreset::Brushes)] =
      std::make_unique<TBrushSelectorFrame>(nullptr, true, FServices.Frames);
  for (TPresetSelectorPreset preset : OtherKinds)
    FSelectorFrames[size_t(preset)] = std::make_unique<TPresetSelectorFrame>(nullptr, preset, true, FServices.Frames);
  ShowPresetKind(TPresetSelectorPreset::Brushes);
  if (IBrushesSelector* brushes = BrushesFrame()) {
    brushes->SetCategoryViewStyle(TPresetManagerSession::Style(TPresetManagerSessionView::Category));
    brushes->SetVariantViewStyle(TPresetManagerSession::Style(TPresetManagerSessionView::Variant));
  }
  for (TPresetSelectorPreset preset : OtherKinds)
    if (auto* selector = dynamic_cast<IPresetSelector*>(FSelectorFrames[size_t(preset)].get()))
      selector->SetViewStyle(TPresetManagerSession::Style(SessionViewOf(preset)));
}

// Called after the frames exist, since the handlers read the selection from them. All button
// handlers but OK go through RunAction.
void TPresetManagerForm::ConnectActions() {
  connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
  // The index that comes with the signal is ignored; PresetBoxChange reads the box again through
  // ActivePreset.
  connect(PresetBox, &QComboBox::currentIndexChanged, this, [this] { PresetBoxChange(); });
  connect(ImportBtn, &QPushButton::clicked, this, [this] { RunAction([this] { FServices.ImportExportHelper->ImportPresets(); }); });
  connect(ExportBtn, &QPushButton::clicked, this, [this] { RunAction([this] { Export(); }); });
  connect(PrimaryRenameBtn, &QToolButton::clicked, this, [this] { RunAction([this] { PrimaryRename(); }); });
  connect(PrimaryDeleteBtn, &QToolButton::clicked, this, [this] { RunAction([this] { PrimaryDelete(); }); });
  connect(PrimaryMoveUpBtn, &QToolButton::clicked, this, [this] { RunAction([this] { PrimaryMove(true); }); });
  connect(PrimaryMoveDownBtn, &QToolButton::clicked, this, [this] { RunAction([this] { PrimaryMove(false); }); });
  connect(SecondaryMoveUpBtn, &QToolButton::clicked, this, [this] { RunAction([this] { SecondaryMove(true); }); });
  connect(SecondaryMoveDownBtn, &QToolButton::clicked, this, [this] { RunAction([this] { SecondaryMove(false); }); });
  // The secondary buttons act on brush variants only. The kind is tested again here, so the action
  // does not depend on the group being hidden.
  connect(SecondaryRenameBtn, &QToolButton::clicked, this, [this] {
    RunAction([this] {
      if (ActivePreset() == TPresetSelectorPreset::Brushes)
        FServices.BrushesHelper->RenameVariant(SelectedVariant());
    });
  });
  connect(SecondaryDeleteBtn, &QToolButton::clicked, this, [this] {
    RunAction([this] {
      if (ActivePreset() == TPresetSelectorPreset::Brushes)
        FServices.BrushesHelper->DeleteVariant(SelectedVariant());
    });
  });
}

// The box's index is the enum value. An index outside the range, such as -1 for no current item,
// falls back to Brushes.
TPresetSelectorPreset TPresetManagerForm::ActivePreset() const {
  const int index = PresetBox->currentIndex();
  return index >= 0 && index < PresetSelectorPresetCount ? TPresetSelectorPreset(index) : TPresetSelectorPreset::Brushes;
}

// The form keeps ownership. The result is null until CreateFrames has filled the slot.
QWidget* TPresetManagerForm::SelectorFrame(TPresetSelectorPreset preset) const {
  return FSelectorFrames[size_t(preset)].get();
}

TOVTPopupMenu* TPresetManagerForm::PopupMenu(TPresetSelectorPreset preset) const { return FMenus[size_t(preset)].Menu; }

// Shows one kind throughout the window: the box, the frame, the button groups and the menu. The
// box has to be set first, because UpdateButtons finds the kind and its selection through
// ActivePreset.
void TPresetManagerForm::ShowPresetKind(TPresetSelectorPreset preset) {
  {
    // Without the blocker, setting the index would emit currentIndexChanged and lead back here
    // through PresetBoxChange.
    const QSignalBlocker blocker(PresetBox);
    PresetBox->setCurrentIndex(int(preset));
  }
  for (auto& frame : FSelectorFrames)
    if (frame && frame.get() != SelectorFrame(preset)) {
      // Taking the parent away also removes the frame from the selector area's layout. The frame
      // stays alive, owned by FSelectorFrames.
      frame->hide();
      frame->setParent(nullptr);
    }
  if (QWidget* frame = SelectorFrame(preset)) {
    frame->setParent(SelectorLayout);
    SelectorLayout->layout()->addWidget(frame);
    // Needed even for a frame that was visible before, since setParent hides a widget.
    frame->show();
  }
  // Export has no case that writes a custom shape, and only brushes have a second list for the
  // secondary group.
  ExportBtn->setEnabled(preset != TPresetSelectorPreset::CustomShape);
  SecondaryLayout->setVisible(preset == TPresetSelectorPreset::Brushes);
  UpdateButtons();
  MenuBtn->SetPopupMenu(PopupMenu(preset));
}

// Ignored while an action or another switch is running. The count is raised during the switch, so
// no action can start on a half-changed window, and it is lowered again even when the switch
// fails.
void TPresetManagerForm::PresetBoxChange() {
  if (FUpdateCount > 0)
    return;
  ++FUpdateCount;
  try {
    ShowPresetKind(ActivePreset());
  } catch (...) {
    --FUpdateCount;
    throw;
  }
  --FUpdateCount;
}

// Null when the shown frame does not implement IPresetSelector. The cast goes sideways from
// QWidget to the interface, so it has to be a dynamic_cast.
IPresetSelector* TPresetManagerForm::ShownSelector() const {
  return dynamic_cast<IPresetSelector*>(SelectorFrame(ActivePreset()));
}

// Null for every shown frame without the brushes interface, so SelectedCategory and
// SelectedVariant then give a null id.
IBrushesSelector* TPresetManagerForm::ShownBrushesSelector() const {
  return dynamic_cast<IBrushesSelector*>(SelectorFrame(ActivePreset()));
}

// Finds the brushes frame whichever kind is shown, unlike ShownBrushesSelector.
IBrushesSelector* TPresetManagerForm::BrushesFrame() const {
  return dynamic_cast<IBrushesSelector*>(SelectorFrame(TPresetSelectorPreset::Brushes));
}

// A null id means that no suitable frame is shown; otherwise the frame's own value is passed on
// unchanged.
QUuid TPresetManagerForm::SelectedPreset() const {
  const IPresetSelector* selector = ShownSelector();
  return selector ? selector->GetValue() : QUuid();
}

QUuid TPresetManagerForm::SelectedCategory() const {
  const IBrushesSelector* selector = ShownBrushesSelector();
  return selector ? selector->GetCategory() : QUuid();
}

QUuid TPresetManagerForm::SelectedVariant() const {
  const IBrushesSelector* selector = ShownBrushesSelector();
  return selector ? selector->GetVariant() : QUuid();
}

// For brushes the id may be a category or a variant, as UpdateButtons asks about both through the
// same helper. A value outside the enum may not be renamed.
bool TPresetManagerForm::CanRename(TPresetSelectorPreset preset, const QUuid& id) const {
  switch (preset) {
  case TPresetSelectorPreset::Brushes:
    return FServices.BrushesHelper->CanRename(id);
  case TPresetSelectorPreset::Paper:
    return FServices.PaperHelper->CanRename(id);
  case TPresetSelectorPreset::Imagestamp:
    return FServices.ImagestampHelper->CanRename(id);
  case TPresetSelectorPreset::Captured:
    return FServices.CapturedHelper->CanRename(id);
  case TPresetSelectorPreset::Gradient:
    return FServices.GradientHelper->CanRename(id);
  case TPresetSelectorPreset::CustomShape:
    return FServices.CustomShapeHelper->CanRename(id);
  }
  return false;
}

// Follows CanRename kind by kind; a new kind needs a case in both, or its buttons stay disabled.
bool TPresetManagerForm::CanDelete(TPresetSelectorPreset preset, const QUuid& id) const {
  switch (preset) {
  case TPresetSelectorPreset::Brushes:
    return FServices.BrushesHelper->CanDelete(id);
  case TPresetSelectorPreset::Paper:
    return FServices.PaperHelper->CanDelete(id);
  case TPresetSelectorPreset::Imagestamp:
    return FServices.ImagestampHelper->CanDelete(id);
  case TPresetSelectorPreset::Captured:
    return FServices.CapturedHelper->CanDelete(id);
  case TPresetSelectorPreset::Gradient:
    return FServices.GradientHelper->CanDelete(id);
  case TPresetSelectorPreset::CustomShape:
    return FServices.CustomShapeHelper->CanDelete(id);
  }
  return false;
}

// For brushes the primary group stands for the category and the secondary group for the variant;
// for other kinds the primary group stands for the one selected preset. Only rename and delete are
// switched here, the move buttons are not touched.
void TPresetManagerForm::UpdateButtons() {
  const TPresetSelectorPreset preset = ActivePreset();
  if (preset == TPresetSelectorPreset::Brushes) {
    const QUuid category = SelectedCategory();
    const QUuid variant = SelectedVariant();
    PrimaryRenameBtn->setEnabled(CanRename(preset, category));
    PrimaryDeleteBtn->setEnabled(CanDelete(preset, category));
    SecondaryRenameBtn->setEnabled(CanRename(preset, variant));
    SecondaryDeleteBtn->setEnabled(CanDelete(preset, variant));
    return;
  }
  const QUuid selected = SelectedPreset();
  PrimaryRenameBtn->setEnabled(CanRename(preset, selected));
  PrimaryDeleteBtn->setEnabled(CanDelete(preset, selected));
  // The group is hidden for these kinds as well; disabling it clears what an earlier brush
  // selection had enabled.
  SecondaryRenameBtn->setEnabled(false);
  SecondaryDeleteBtn->setEnabled(false);
}

// Runs one action at a time: a second one started meanwhile, for instance from an event loop
// inside the first, is dropped and not queued. Exceptions end here, because they must not travel
// through Qt's signal delivery. They are reported as a failed command, or swallowed when there is
// no error handler.
void TPresetManagerForm::RunAction(const std::function<void()>& action) {
  if (FUpdateCount > 0)
    return;
  ++FUpdateCount;
  try {
    action();
  } catch (...) {
    if (FServices.ErrorHandler)
      FServices.ErrorHandler->ShowError(TErrorCode::ExecuteCommand);
  }
  // Reached after success and after a caught failure alike, so the window accepts actions again.
  --FUpdateCount;
}

// Serves both the button and the kind menus. For brushes the primary item is the category;
// variants are renamed through the secondary button or the brushes menu.
void TPresetManagerForm::PrimaryRename() {
  const TPresetSelectorPreset preset = ActivePreset();
  switch (preset) {
  case TPresetSelectorPreset::Brushes:
    FServices.BrushesHelper->RenameCategory(SelectedCategory());
    break;
  case TPresetSelectorPreset::Paper:
    FServices.PaperHelper->Rename(SelectedPreset());
    break;
  case TPresetSelectorPreset::Imagestamp:
    FServices.ImagestampHelper->Rename(SelectedPreset());
    break;
  case TPresetSelectorPreset::Captured:
    FServices.CapturedHelper->Rename(SelectedPreset());
    break;
  case TPresetSelectorPreset::Gradient:
    FServices.GradientHelper->Rename(SelectedPreset());
    break;
  case TPresetSelectorPreset::CustomShape:
    FServices.CustomShapeHelper->Rename(SelectedPreset());
    break;
  }
}

// Chooses the target as PrimaryRename does, so for brushes this deletes the selected category and
// not the variant.
void TPresetManagerForm::PrimaryDelete() {
  switch (ActivePreset()) {
  case TPresetSelectorPreset::Brushes:
    FServices.BrushesHelper->DeleteCategory(SelectedCategory());
    break;
  case TPresetSelectorPreset::Paper:
    FServices.PaperHelper->Delete(SelectedPreset());
    break;
  case TPresetSelectorPreset::Imagestamp:
    FServices.ImagestampHelper->Delete(SelectedPreset());
    break;
  case TPresetSelectorPreset::Captured:
    FServices.CapturedHelper->Delete(SelectedPreset());
    break;
  case TPresetSelectorPreset::Gradient:
    FServices.GradientHelper->Delete(SelectedPreset());
    break;
  case TPresetSelectorPreset::CustomShape:
    FServices.CustomShapeHelper->Delete(SelectedPreset());
    break;
  }
}

void TPresetManagerForm::PrimaryMove(bool up) {
  // Brush and preset libraries have separate position types, so the direction is translated into
  // both and each case uses its own.
  const auto brush = up ? TBrushLibraryArrangePosition::OneUp : TBrushLibraryArrangePosition::OneDown;
  const auto item = up ? TPresetLibraryArrangePosition::OneUp : TPresetLibraryArrangePosition::OneDown;
  switch (ActivePreset()) {
  case TPresetSelectorPreset::Brushes:
    FServices.BrushesHelper->ArrangeCategory(SelectedCategory(), brush);
    break;
  case TPresetSelectorPreset::Paper:
    FServices.PaperHelper->Arrange(SelectedPreset(), item);
    break;
  case TPresetSelectorPreset::Imagestamp:
    FServices.ImagestampHelper->Arrange(SelectedPreset(), item);
    break;
  case TPresetSelectorPreset::Captured:
    FServices.CapturedHelper->Arrange(SelectedPreset(), item);
    break;
  case TPresetSelectorPreset::Gradient:
    FServices.GradientHelper->Arrange(SelectedPreset(), item);
    break;
  case TPresetSelectorPreset::CustomShape:
    FServices.CustomShapeHelper->Arrange(SelectedPreset(), item);
    break;
  }
}

// Only brushes have a second list; for other kinds the call has no effect.
void TPresetManagerForm::SecondaryMove(bool up) {
  if (ActivePreset() == TPresetSelectorPreset::Brushes)
    FServices.BrushesHelper->ArrangeVariant(SelectedVariant(), up ? TBrushLibraryArrangePosition::OneUp
                                                                  : TBrushLibraryArrangePosition::OneDown);
}

void TPresetManagerForm::Export() {
  IPresetManagerImportExportHelper& helper = *FServices.ImportExportHelper;
  switch (ActivePreset()) {
  case TPresetSelectorPreset::Brushes:
    // Brushes are exported by variant, although the primary buttons act on the category.
    helper.ExportPreset(TPresetsExporterPreset::Brush, SelectedVariant());
    break;
  case TPresetSelectorPreset::Paper:
    helper.ExportPreset(TPresetsExporterPreset::Paper, SelectedPreset());
    break;
  case TPresetSelectorPreset::Imagestamp:
    helper.ExportPreset(TPresetsExporterPreset::Imagestamp, SelectedPreset());
    break;
  case TPresetSelectorPreset::Captured:
    helper.ExportPreset(TPresetsExporterPreset::Captured, SelectedPreset());
    break;
  case TPresetSelectorPreset::Gradient:
    helper.ExportPreset(TPresetsExporterPreset::Gradient, SelectedPreset());
    break;
  // Nothing to export, and ShowPresetKind disables the button for this kind.
  case TPresetSelectorPreset::CustomShape:
    break;
  }
}

// Brings the menu up to date just before it opens, so a selection or style changed since the last
// opening is taken into account.
void TPresetManagerForm::MenuPopup(TPresetSelectorPreset preset) {
  if (preset == TPresetSelectorPreset::Brushes) {
    const QUuid category = SelectedCategory();
    const QUuid variant = SelectedVariant();
    IPresetManagerBrushesHelper& helper = *FServices.BrushesHelper;
    TBrushesMenu& b = FBrushesMenu;
    b.RenameVariant->setEnabled(helper.CanRename(variant));
    b.DeleteVariant->setEnabled(helper.CanDelete(variant));
    // Moving takes a variant out of its category, so it is offered under the same condition as
    // deleting. This line must follow the one that sets DeleteVariant.
    b.MoveVariant->setEnabled(b.DeleteVariant->isEnabled());
    // Unlike its neighbours, this item depends on whether the variant can be saved.
    b.SetDefaultVariant->setEnabled(helper.CanSave(variant));
    b.RenameCategory->setEnabled(helper.CanRename(category));
    b.DeleteCategory->setEnabled(helper.CanDelete(category));
    const IBrushesSelector* selector = ShownBrushesSelector();
    const auto categoryStyle = selector ? selector->GetCategoryViewStyle() : TOVTPresetViewStyle::List;
    const auto variantStyle = selector ? selector->GetVariantViewStyle() : TOVTPresetViewStyle::List;
    b.CategoryList->setChecked(categoryStyle == TOVTPresetViewStyle::List);
    // Every category style other than List counts as Thumbnail, so exactly one of the two marks is
    // set. The variant list below tells all three styles apart.
    b.CategoryThumbnail->setChecked(categoryStyle != TOVTPresetViewStyle::List);
    b.VariantList->setChecked(variantStyle == TOVTPresetViewStyle::List);
    b.VariantThumbnail->setChecked(variantStyle == TOVTPresetViewStyle::Icons);
    b.VariantStroke->setChecked(variantStyle == TOVTPresetViewStyle::Detailed);
    return;
  }
  TKindMenu& entry = FMenus[size_t(preset)];
  // Read from the shown frame, while the entry belongs to preset; both are the same kind, because
  // the button carries the menu of the shown kind.
  const QUuid selected = SelectedPreset();
  entry.Rename->setEnabled(CanRename(preset, selected));
  entry.Delete->setEnabled(CanDelete(preset, selected));
  const IPresetSelector* selector = ShownSelector();
  const auto style = selector ? selector->GetViewStyle() : TOVTPresetViewStyle::List;
  entry.List->setChecked(style == TOVTPresetViewStyle::List);
  // These menus have no item for Detailed, which would be marked as Thumbnail.
  entry.Thumbnail->setChecked(style != TOVTPresetViewStyle::List);
}

// Changes the frame at once and records the style for the process. The recorded value is what a
// later window starts with and what the session saves.
void TPresetManagerForm::SetCategoryStyle(TOVTPresetViewStyle style) {
  if (IBrushesSelector* selector = BrushesFrame())
    selector->SetCategoryViewStyle(style);
  TPresetManagerSession::SetStyle(TPresetManagerSessionView::Category, style);
}

// Besides List and Icons the variant list also takes Detailed, which the menu offers as "Stroke
// Thumbnail".
void TPresetManagerForm::SetVariantStyle(TOVTPresetViewStyle style) {
  if (IBrushesSelector* selector = BrushesFrame())
    selector->SetVariantViewStyle(style);
  TPresetManagerSession::SetStyle(TPresetManagerSessionView::Variant, style);
}

void TPresetManagerForm::SetKindStyle(TOVTPresetViewStyle style) {
  const TPresetSelectorPreset preset = ActivePreset();
  // Brushes keep two styles, each with its own setter. Without this return, SessionViewOf would
  // map the kind to the variant style and overwrite it.
  if (preset == TPresetSelectorPreset::Brushes)
    return;
  if (IPresetSelector* selector = ShownSelector())
    selector->SetViewStyle(style);
  TPresetManagerSession::SetStyle(SessionViewOf(preset), style);
}

bool TPresetManagerForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == BottomLayout && event->type() == QEvent::Resize)
    LayoutBottom();
  // The event is only observed, never consumed: the base class still decides, and the widget
  // receives its resize as usual.
  return QDialog::eventFilter(watched, event);
}

// Splits the row in two and keeps a gap of 4 before the right half. A width of 201 gives half =
// 100, a primary group 96 wide and a secondary group at 100 that is 101 wide, so the odd pixel
// goes to the right.
void TPresetManagerForm::LayoutBottom() {
  const int half = BottomLayout->width() / 2;
  // In a very narrow row the gap is larger than the half: a width of 6 gives 3 - 4 = -1, which is
  // raised to 0.
  PrimaryLayout->setGeometry(0, 0, std::max(half - PrimaryLayoutRightMargin, 0), BottomButtonHeight);
  SecondaryLayout->setGeometry(half, 0, std::max(BottomLayout->width() - half, 0), BottomButtonHeight);
}
