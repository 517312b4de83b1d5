/*
 * Shows the layers of the active document and turns clicks, menu choices and edits into layer
 * commands. Messages bring a new document id or style; Update and UpdateLayer then carry the
 * document's state into the view and the controls, while the control handlers carry the user's
 * changes back through the command factory. FUpdateCount separates the two directions: while it is
 * above zero, the handlers that test it send no command, so filling a control is not taken for an
 * edit. Layers and documents are looked up by id at each use, and row pictures come from a cache
 * that calls back into the frame to have them made.
 */
#include "ui/palettes/LayersFrameUnit.h"

#include "commands/Velmira.Command.BackgroundToLayer.h"
#include "commands/Velmira.Command.DeleteLayer.h"
#include "commands/Velmira.Command.ExtendLayer.h"
#include "commands/Velmira.Command.FlattenLayer.h"
#include "commands/Velmira.Command.MergeLayerDown.h"
#include "commands/Velmira.Command.MergeVisibleLayer.h"
#include "commands/Velmira.Command.MoveLayer.h"
#include "commands/Velmira.Command.NewLayer.h"
#include "commands/Velmira.Command.SetLayerBlendMode.h"
#include "commands/Velmira.Command.SetLayerLocking.h"
#include "commands/Velmira.Command.SetLayerOpacity.h"
#include "commands/Velmira.Command.SetLayerVisibility.h"
#include "core/Core.Translation.Hash.h"
#include "core/Velmira.KeyboardShortcuts.IdHelper.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"
#include "document/Core.DocumentData.h"
#include "engine/base/ZTK.Rounding.h"
#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/palettes/LayersFrameUnit.DialogsHelper.h"
#include "ui/palettes/LayersFrameOptionsUnit.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"

#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QCursor>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStandardItemModel>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The frame constructed last. It is a plain pointer without ownership, set by the constructor and
// reset by the destructor, and it is what Instance returns.
TLayersFrame* LiveFrame = nullptr;

// The position of a name is the numeric value of its TOVTLayerViewThumbnailSize, so the order must
// follow the enum. The names are also written into the session: renaming one makes stored sessions
// fall back to the default size.
constexpr std::array<const char*, 3> ThumbnailSizeNames{"Small", "Default", "Big"};

const QString ThumbnailSizeKey = QStringLiteral("Layers.ThumbnailSize");

// The two icons that stand for thumbnails: the letter of text layers and the folder of groups.
enum class TLayerIcon : uint8_t { Type, Folder };

// Draws the icon as one filled path on a transparent 16 by 16 image. There is no pen, so the
// shapes keep their exact sizes.
QImage LayerIconImage(TLayerIcon icon, QRgb color) {
  constexpr int Side = 16;
  QImage image(Side, Side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  // The alpha bits are forced on, so a colour that comes without alpha, such as 0x00336699, still
  // paints opaque as 0xFF336699.
  painter.setBrush(QColor::fromRgba(color | 0xFF000000u));
  QPainterPath path;
  if (icon == TLayerIcon::Type) {
    // The letter is a bar from x 2 to 14 with a stem centred below it: 6.75 plus half of 2.5 is 8,
    // the middle of the image. The stem begins at 4.5, where the bar ends, so the two meet without
    // overlapping.
    path.addRect(2, 2, 12, 2.5);
    path.addRect(6.75, 4.5, 2.5, 9.5);
  } else {
    // The outline runs clockwise from the top left; the slope from (6, 3) to (7.5, 4.5) forms the
    // tab of the folder.
    path.moveTo(1, 3);
    path.lineTo(6, 3);
    path.lineTo(7.5, 4.5);
    path.lineTo(15, 4.5);
    path.lineTo(15, 13);
    path.lineTo(1, 13);
    path.closeSubpath();
  }
  painter.drawPath(path);
  return image;
}

// The parent owns the button. Icons are set later, in one pass at the end of CreateControls, and
// click handlers in ConnectControls.
TOVTTransparentSpeedButton* NewButton(QWidget* parent, QBoxLayout* layout, const char* name, const QString& hint) {
  auto* button = new TOVTTransparentSpeedButton(parent);
  button->setObjectName(QLatin1String(name));
  button->setToolTip(hint);
  button->setFixedSize(24, 24);
  layout->addWidget(button);
  return button;
}

QAction* AddItem(TOVTPopupMenu* menu, const char* name, const QString& text) {
  QAction* action = menu->addAction(text);
  action->setObjectName(QLatin1String(name));
  return action;
}

// Blend mode, opacity and locks can be edited just for layers that are neither the background nor
// a group. UpdateBlendAndOpacity and UpdateLocking both rely on this one test.
bool IsEditable(const TPixelLayer& layer) { return !layer.IsBackground() && layer.Style() != TLayerStyle::Group; }

// setChecked does not emit clicked, the signal LockingBtnClick is connected to, so showing a state
// here does not run the locking command.
void SetPressed(TOVTTransparentSpeedButton* button, bool pressed) { button->setChecked(pressed); }

} // namespace

// ==========================================================================================
// Thumbnail sizes
// ==========================================================================================

QString ThumbnailSizeToString(TOVTLayerViewThumbnailSize size) {
  const auto index = std::size_t(size);
  return index < ThumbnailSizeNames.size() ? QLatin1String(ThumbnailSizeNames[index]) : QString();
}

// Reverses ThumbnailSizeToString without regard to case: "big" matches index 2 and gives the third
// size. Text that matches no name gives the fallback.
TOVTLayerViewThumbnailSize StringToThumbnailSize(const QString& text, TOVTLayerViewThumbnailSize fallback) {
  for (std::size_t i = 0; i < ThumbnailSizeNames.size(); ++i) {
    if (text.compare(QLatin1String(ThumbnailSizeNames[i]), Qt::CaseInsensitive) == 0) {
      return TOVTLayerViewThumbnailSize(i);
    }
  }
  return fallback;
}

// ==========================================================================================
// TLayersFrame - Creation
// ==========================================================================================

TLayersFrame::TLayersFrame(TServices services, QWidget* parent)
    : TOVTDockFrame(TOVTDockFrameStyle::Palette, QStringLiteral("layers"), parent), FServices(std::move(services)),
      FBlockOverlay(this) {
  // The object name has to be set before the first translated text, because the translation lookup
  // hashes it.
  setObjectName(QStringLiteral("TLayersFrame"));
  setWindowTitle(_(QStringLiteral("Layers")));
  // The order matters: the menus and controls must exist before ConnectControls uses them, and the
  // starting values are set before the signals are connected, so they do not reach the handlers.
  CreateControls();
  CreateMenus();
  ConnectControls();
  LiveFrame = this;
  // Asks for a thumbnail size in a modal form that starts with the current one. An empty result
  // means the user did not accept, and ShowOptions then changes nothing.
  OptionsDialog = [this](TOVTLayerViewThumbnailSize size) -> std::optional<TOVTLayerViewThumbnailSize> {
    TLayersFrameOptionsForm form(window());
    form.SetThumbnailSize(size);
    if (form.exec() != QDialog::Accepted) {
      return std::nullopt;
    }
    return form.GetThumbnailSize();
  };
  // Everything stays disabled until a message names an active document; SetDocumentID enables it
  // then.
  SetControlsEnabled(false);
  // The handler captures the frame, so the subscriptions must not outlive it; the destructor ends
  // them.
  SubscribeMessages(FMessageSubscriptions, *FServices.Messenger,
                    [this](const void*, const TMessageBase& message) { HandleMessage(message); },
                    {MessageClassOf<TDocumentsActiveChangedMessage>(), MessageClassOf<TKeyboardShortcutPressed>(),
                     MessageClassOf<TOVTFMXStyleTypeMessage>()});
  FPreviewGenerator = std::make_unique<TLayerPreviewGenerator>(FServices.Documents, FServices.Preferences);
  // The cache leaves the making of pictures to ValidatePreview, which in turn uses
  // FPreviewGenerator. This callback also captures the frame and is taken back in the destructor.
  FPreviewCache.SetOnValidate([this](int32_t documentID, int32_t layerID, TPreviewCacheBitmap& bitmap) {
    ValidatePreview(documentID, layerID, bitmap);
  });
}

TLayersFrame::~TLayersFrame() {
  // A newer frame may already have taken the place. If A is created, then B, destroying A must
  // leave LiveFrame pointing to B.
  if (LiveFrame == this) {
    LiveFrame = nullptr;
  }
  UnsubscribeMessages(FMessageSubscriptions, *FServices.Messenger);
  FPreviewCache.SetOnValidate({});
  FPreviewCache.Clear();
  // The controls go after the frame's own members: what they signal on their way out (a
  // closing drop-down, a cleared selection) must not reach the frame.
  for (QObject* child : findChildren<QObject*>()) {
    disconnect(child, nullptr, this, nullptr);
  }
  // eventFilter reads OpacityEdit and LayerView, so it must not be called for focus or mouse
  // events that arrive while the children are being destroyed.
  OpacityEdit->Edit()->removeEventFilter(this);
  LayerView->viewport()->removeEventFilter(this);
  // These are plain function members, not signal connections, so the disconnect loop above does
  // not cover them.
  LayerView->OnGetItemPreview = {};
  LayerView->OnUpdateItem = {};
  LayerView->OnChangeProtected = {};
  LayerView->OnChangeExpanded = {};
}

TLayersFrame* TLayersFrame::Instance() { return LiveFrame; }

// Translates a text within the context of this frame, identified by the hash of its object name.
// Without a localization service the text comes back as it is.
QString TLayersFrame::_(const QString& text) const {
  return FServices.Localization ? FServices.Localization->Translate(text, SuperFastHash(objectName())) : text;
}

// Builds the palette from top to bottom: blend mode and opacity, locks, the layer view, the
// command buttons. The view has the stretch, so it takes the height that is left over.
void TLayersFrame::CreateControls() {
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(2, 2, 2, 2);
  root->setSpacing(2);

  FTopLayout = new QWidget(this);
  auto* top = new QHBoxLayout(FTopLayout);
  top->setContentsMargins(0, 0, 0, 0);
  BlendmodeBox = new TOVTComboBox(FTopLayout);
  BlendmodeBox->setObjectName(QStringLiteral("BlendmodeBox"));
  // The row numbers of this list are what BlendModeToItemIndex and ItemIndexToBlendMode translate,
  // so the list and those functions must stay in step.
  BlendmodeBox->addItems(BlendModeItems);
  BlendmodeBox->setMaxVisibleItems(18);
  BlendmodeBox->setCurrentIndex(0);
  Label1 = new TOVTLabel(_(QStringLiteral("Opacity:")), FTopLayout);
  OpacityEdit = new TOVTComboTrackBar(FTopLayout);
  OpacityEdit->setObjectName(QStringLiteral("OpacityEdit"));
  OpacityEdit->SetValueType(TOVTComboTrackBar::TValueType::Integer);
  // Opacity is handled as whole percent; OpacityEditChange clamps to the same 0 to 100 before it
  // narrows the value to a byte.
  OpacityEdit->SetRange(0, 100);
  OpacityEdit->SetValue(100);
  Label1->SetScrubControl(OpacityEdit);
  top->addWidget(BlendmodeBox, 1);
  top->addWidget(Label1);
  top->addWidget(OpacityEdit);
  root->addWidget(FTopLayout);

  FAlmostTopLayout = new QWidget(this);
  auto* locks = new QHBoxLayout(FAlmostTopLayout);
  locks->setContentsMargins(0, 0, 0, 0);
  Label2 = new TOVTLabel(_(QStringLiteral("Lock:")), FAlmostTopLayout);
  locks->addWidget(Label2);
  LockPositionBtn = NewButton(FAlmostTopLayout, locks, "LockPositionBtn", _(QStringLiteral("Lock position")));
  LockAllBtn = NewButton(FAlmostTopLayout, locks, "LockAllBtn", _(QStringLiteral("Lock all")));
  LockTransparencyBtn =
      NewButton(FAlmostTopLayout, locks, "LockTransparencyBtn", _(QStringLiteral("Lock transparency")));
  // These three show a state and not an action: LockingBtnClick reads which of them are checked to
  // work out the new locking.
  for (TOVTTransparentSpeedButton* button : {LockPositionBtn, LockAllBtn, LockTransparencyBtn}) {
    button->setCheckable(true);
  }
  locks->addStretch(1);
  root->addWidget(FAlmostTopLayout);

  LayerView = new TOVTLayerView(this);
  LayerView->setObjectName(QStringLiteral("LayerView"));
  // Pictures are requested when a row is painted, so rows that are not painted need none made.
  // LayerViewGetItemPreview answers these requests.
  LayerView->SetPreviewsOnPaint(true);
  root->addWidget(LayerView, 1);

  FBottomLayout = new QWidget(this);
  auto* bottom = new QHBoxLayout(FBottomLayout);
  bottom->setContentsMargins(0, 0, 0, 0);
  bottom->addStretch(1);
  MoveOneUpBtn = NewButton(FBottomLayout, bottom, "MoveOneUpBtn", _(QStringLiteral("Move layer up")));
  MoveOneDownBtn = NewButton(FBottomLayout, bottom, "MoveOneDownBtn", _(QStringLiteral("Move layer down")));
  SettingsBtn = NewButton(FBottomLayout, bottom, "SettingsBtn", _(QStringLiteral("Layer properties")));
  MergeDownBtn = NewButton(FBottomLayout, bottom, "MergeDownBtn", _(QStringLiteral("Merge layer down")));
  CopyBtn = NewButton(FBottomLayout, bottom, "CopyBtn", _(QStringLiteral("Duplicate layer")));
  DeleteBtn = NewButton(FBottomLayout, bottom, "DeleteBtn", _(QStringLiteral("Delete layer")));
  NewLayerBtn = NewButton(FBottomLayout, bottom, "NewLayerBtn", _(QStringLiteral("New layer")));
  NewGroupBtn = NewButton(FBottomLayout, bottom, "NewGroupBtn", _(QStringLiteral("New layer group")));
  root->addWidget(FBottomLayout);

  // The number beside each button is its position in the shared button image list. The pairs must
  // be revised when that list is reordered.
  const TOVTImageList images = FServices.Images ? FServices.Images->Get(TPaletteImages::Buttons) : TOVTImageList();
  const std::pair<TOVTTransparentSpeedButton*, int> buttonImages[] = {
      {LockPositionBtn, 11}, {LockAllBtn, 12},     {LockTransparencyBtn, 10}, {MoveOneUpBtn, 2},
      {MoveOneDownBtn, 3},   {SettingsBtn, 9},     {MergeDownBtn, 8},         {CopyBtn, 7},
      {DeleteBtn, 6},        {NewLayerBtn, 5},     {NewGroupBtn, 4}};
  for (const auto& [button, index] : buttonImages) {
    TPaletteFrame::SetButtonImage(*button, images, index);
  }
}

// Creates three menus: one for pixel and other ordinary layers, one for groups and one for the
// frame itself. Their items get handlers in ConnectControls and their enabled state just before
// they are shown.
void TLayersFrame::CreateMenus() {
  PixelPopupMenu = new TOVTPopupMenu(this);
  MenuPixelProperties = AddItem(PixelPopupMenu, "MenuPixelProperties", _(QStringLiteral("Layer Properties...")));
  MenuPixelConvert = AddItem(PixelPopupMenu, "MenuPixelConvert", _(QStringLiteral("Layer from Background...")));
  PixelPopupMenu->addSeparator();
  MenuPixelDuplicate = AddItem(PixelPopupMenu, "MenuPixelDuplicate", _(QStringLiteral("Duplicate Layer...")));
  MenuPixelDelete = AddItem(PixelPopupMenu, "MenuPixelDelete", _(QStringLiteral("Delete Layer")));
  PixelPopupMenu->addSeparator();
  MenuPixelExpand = AddItem(PixelPopupMenu, "MenuPixelExpand", _(QStringLiteral("Expand Layer")));

  GroupPopupMenu = new TOVTPopupMenu(this);
  MenuGroupProperties =
      AddItem(GroupPopupMenu, "MenuGroupProperties", _(QStringLiteral("Layer Group Properties...")));
  GroupPopupMenu->addSeparator();
  MenuGroupDuplicate = AddItem(GroupPopupMenu, "MenuGroupDuplicate", _(QStringLiteral("Duplicate Layer Group...")));
  MenuGroupDelete = AddItem(GroupPopupMenu, "MenuGroupDelete", _(QStringLiteral("Delete Layer Group")));

  FramePopupMenu = new TOVTPopupMenu(this);
  MenuFrameNewPixel = AddItem(FramePopupMenu, "MenuFrameNewPixel", _(QStringLiteral("New Layer...")));
  MenuFrameDuplicate = AddItem(FramePopupMenu, "MenuFrameDuplicate", _(QStringLiteral("Duplicate Layer...")));
  MenuFrameDelete = AddItem(FramePopupMenu, "MenuFrameDelete", _(QStringLiteral("Delete Layer")));
  FramePopupMenu->addSeparator();
  MenuFrameNewGroup = AddItem(FramePopupMenu, "MenuFrameNewGroup", _(QStringLiteral("New Layer Group...")));
  FramePopupMenu->addSeparator();
  MenuFrameProperties = AddItem(FramePopupMenu, "MenuFrameProperties", _(QStringLiteral("Layer Properties...")));
  FramePopupMenu->addSeparator();
  MenuFrameExpand = AddItem(FramePopupMenu, "MenuFrameExpand", _(QStringLiteral("Expand Layer")));
  FramePopupMenu->addSeparator();
  MenuFrameMergeVisible = AddItem(FramePopupMenu, "MenuFrameMergeVisible", _(QStringLiteral("Merge Visible")));
  MenuFrameFlatten = AddItem(FramePopupMenu, "MenuFrameFlatten", _(QStringLiteral("Flatten Image")));
  FramePopupMenu->addSeparator();
  MenuFrameOptions = AddItem(FramePopupMenu, "MenuFrameOptions", _(QStringLiteral("Palette Options...")));
  // Asked through DoCanPopup before the menu opens: a blocked palette must not offer commands
  // through its context menu.
  FramePopupMenu->SetOnCanPopup([this](TOVTPopupMenu*, bool& canPopup) { canPopup = !FBlockOverlay.Visible(); });
}

void TLayersFrame::ConnectControls() {
  // This signal also comes when code sets the index, for example in UpdateBlendAndOpacity. The
  // handler therefore tests FUpdateCount before it sends a command; the opacity signal below needs
  // the same test.
  connect(BlendmodeBox, &QComboBox::currentIndexChanged, this, [this] { BlendmodeBoxChange(); });
  connect(OpacityEdit, &TOVTComboTrackBar::valueChanged, this, [this] { OpacityEditChange(); });
  connect(OpacityEdit, &TOVTComboTrackBar::dropDownShown, this, [this] { OpacityEditShowDropDown(); });
  connect(OpacityEdit, &TOVTComboTrackBar::dropDownHidden, this, [this] { OpacityEditHideDropDown(); });
  // The edit's focus events mark where a run of opacity changes begins and ends, see
  // OpacityEditEnter.
  OpacityEdit->Edit()->installEventFilter(this);
  for (TOVTTransparentSpeedButton* button : {LockPositionBtn, LockAllBtn, LockTransparencyBtn}) {
    // The button has already switched its checked state when clicked arrives, so the handler reads
    // the new state.
    connect(button, &QToolButton::clicked, this, [this] { LockingBtnClick(); });
  }
  const std::pair<TOVTTransparentSpeedButton*, void (TLayersFrame::*)()> buttons[] = {
      {MoveOneUpBtn, &TLayersFrame::MoveOneUpBtnClick}, {MoveOneDownBtn, &TLayersFrame::MoveOneDownBtnClick},
      {SettingsBtn, &TLayersFrame::SettingsBtnClick},   {MergeDownBtn, &TLayersFrame::MergeDownBtnClick},
      {CopyBtn, &TLayersFrame::CopyBtnClick},           {DeleteBtn, &TLayersFrame::DeleteBtnClick},
      {NewLayerBtn, &TLayersFrame::NewLayerBtnClick},   {NewGroupBtn, &TLayersFrame::NewGroupBtnClick},
  };
  for (const auto& [button, handler] : buttons) {
    connect(button, &QToolButton::clicked, this, handler);
  }
  // Items that do the same as a button share its handler, so a change to CopyBtnClick,
  // DeleteBtnClick or SettingsBtnClick also changes the menus.
  const std::pair<QAction*, void (TLayersFrame::*)()> items[] = {
      {MenuPixelProperties, &TLayersFrame::SettingsBtnClick},
      {MenuPixelConvert, &TLayersFrame::MenuPixelConvertClick},
      {MenuPixelDuplicate, &TLayersFrame::CopyBtnClick},
      {MenuPixelDelete, &TLayersFrame::DeleteBtnClick},
      {MenuPixelExpand, &TLayersFrame::MenuPixelExpandClick},
      {MenuGroupProperties, &TLayersFrame::SettingsBtnClick},
      {MenuGroupDuplicate, &TLayersFrame::CopyBtnClick},
      {MenuGroupDelete, &TLayersFrame::DeleteBtnClick},
      {MenuFrameNewPixel, &TLayersFrame::MenuFrameNewPixelClick},
      {MenuFrameDuplicate, &TLayersFrame::CopyBtnClick},
      {MenuFrameDelete, &TLayersFrame::DeleteBtnClick},
      {MenuFrameNewGroup, &TLayersFrame::MenuFrameNewGroupClick},
      {MenuFrameProperties, &TLayersFrame::SettingsBtnClick},
      {MenuFrameExpand, &TLayersFrame::MenuPixelExpandClick},
      {MenuFrameMergeVisible, &TLayersFrame::MenuFrameMergeVisibleClick},
      {MenuFrameFlatten, &TLayersFrame::MenuFrameFlattenClick},
      {MenuFrameOptions, &TLayersFrame::MenuFrameOptionsClick},
  };
  for (const auto& [action, handler] : items) {
    connect(action, &QAction::triggered, this, handler);
  }
  // Enabled states are worked out at this moment, so they need no upkeep while a menu is closed.
  connect(PixelPopupMenu, &QMenu::aboutToShow, this, [this] { PixelPopupMenuPopup(); });
  connect(GroupPopupMenu, &QMenu::aboutToShow, this, [this] { GroupPopupMenuPopup(); });
  connect(FramePopupMenu, &QMenu::aboutToShow, this, [this] { FramePopupMenuPopup(); });

  // The view holds no document data of its own: it asks for the row count, the identity of each
  // row, its properties and its picture through these callbacks.
  LayerView->OnGetItemsCount = [this] { return LayerViewGetItemsCount(); };
  LayerView->OnCreateItem = [this](int index, TOVTLayerViewItemOptions& options, TOVTLayerViewItemID& id) {
    LayerViewCreateItem(index, options, id);
  };
  LayerView->OnUpdateItem = [this](TOVTLayerViewItem& item) { LayerViewUpdateItem(item); };
  LayerView->OnGetItemPreview = [this](TOVTLayerViewItem& item) { return LayerViewGetItemPreview(item); };
  LayerView->OnChangeProtected = [this](TOVTLayerViewItem& item) { LayerViewChangeProtected(item); };
  LayerView->OnChangeExpanded = [this](TOVTLayerViewItem& item) { LayerViewChangeExpanded(item); };
  connect(LayerView->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { LayerViewChange(); });
  // The cast requires that the model's items are TOVTLayerViewItem objects. The signal covers
  // every kind of item change, so LayerViewChangeCheck has to pick out the check box.
  connect(LayerView->ItemModel(), &QStandardItemModel::itemChanged, this, [this](QStandardItem* item) {
    LayerViewChangeCheck(*static_cast<TOVTLayerViewItem*>(item));
  });
  // A Qt scroll area receives its mouse events on the viewport, so the filter must sit there and
  // not on the view.
  LayerView->viewport()->installEventFilter(this);
}

// ==========================================================================================
// TLayersFrame - Palette
// ==========================================================================================

bool TLayersFrame::LoadSession(const TSessionValues* values) {
  if (values == nullptr) {
    return false;
  }
  try {
    if (const auto found = values->find(ThumbnailSizeKey); found != values->end()) {
      LayerView->SetThumbnailSize(StringToThumbnailSize(found->second, TOVTLayerViewThumbnailSize::Default));
    }
    return true;
  } catch (...) {
    return false;
  }
}

// Stores the size by name and not by number, in the form LoadSession reads. A null session or an
// exception gives false.
bool TLayersFrame::SaveSession(TSessionValues* values) {
  if (values == nullptr) {
    return false;
  }
  try {
    (*values)[ThumbnailSizeKey] = ThumbnailSizeToString(LayerView->ThumbnailSize());
    return true;
  } catch (...) {
    return false;
  }
}

// The overlay also serves as the blocked flag: HandleShortcut and the frame menu ask whether it is
// visible.
void TLayersFrame::BlockPalette() { FBlockOverlay.Show(); }

void TLayersFrame::UnblockPalette() { FBlockOverlay.Hide(); }

// ==========================================================================================
// TLayersFrame - Following the document
// ==========================================================================================

void TLayersFrame::HandleMessage(const TMessageBase& message) {
  if (const auto* active = dynamic_cast<const TDocumentsActiveChangedMessage*>(&message)) {
    // The clearing must come before SetDocumentID, which overwrites FDocumentID and with it the
    // key of the pictures to drop.
    if (active->ValueA() == NoDocumentID && FDocumentID != NoDocumentID) {
      FPreviewCache.Clear(FDocumentID);
    }
    SetDocumentID(active->ValueB());
    // The rows are rebuilt even if the id did not change and SetDocumentID returned early. With
    // NoDocumentID the view is left empty.
    if (active->ValueB() != NoDocumentID) {
      UpdateActiveLayer({TFrameUpdateOption::AllItems});
    }
  } else if (const auto* pressed = dynamic_cast<const TKeyboardShortcutPressed*>(&message)) {
    // Other shortcut kinds are ignored here; HandleShortcut compares just the ids of custom ones.
    if (pressed->ValueA() == TKeyboardShortcutKind::Custom) {
      HandleShortcut(pressed->ValueB());
    }
  } else if (dynamic_cast<const TOVTFMXStyleTypeMessage*>(&message) != nullptr) {
    // The icons take the new style's colour when they are drawn again.
    FPreviewCache.Clear();
    LayerView->UpdateItems({TOVTLayerViewUpdateOption::Preview});
  }
}

// Shortcuts arrive as messages and not as input to the covered controls, so the overlay alone does
// not stop them. The test for a blocked palette has to be made here.
void TLayersFrame::HandleShortcut(TKeyboardShortcutId id) {
  if (FBlockOverlay.Visible()) {
    return;
  }
  if (id == GetCustomShortcutId(TKeyboardShortcutsCustom::SelectLayerContent)) {
    FServices.MenuCommandFactory->Execute(QStringLiteral("TSelectLayerContentCommand"));
  } else if (id == GetCustomShortcutId(TKeyboardShortcutsCustom::ClearSelectionContent)) {
    FServices.MenuCommandFactory->Execute(QStringLiteral("TDeleteCommand"));
  }
}

void TLayersFrame::SetDocumentID(int32_t id) {
  if (id == FDocumentID) {
    return;
  }
  // The id changes before the rows are cleared. If the clearing raises a selection change,
  // ItemLayer finds that the old rows belong to another document and LayerViewChange leaves the
  // new document alone.
  FDocumentID = id;
  SetControlsEnabled(id != NoDocumentID);
  LayerView->ClearItems();
}

// Switches the whole palette at once. The finer state for the active layer is set afterwards by
// UpdateBlendAndOpacity, UpdateLocking and UpdateButtons, which must therefore run after this.
void TLayersFrame::SetControlsEnabled(bool enabled) {
  for (QWidget* control : std::initializer_list<QWidget*>{
           BlendmodeBox, Label1, OpacityEdit, Label2, LockPositionBtn, LockAllBtn, LockTransparencyBtn, LayerView,
           MoveOneUpBtn, MoveOneDownBtn, SettingsBtn, MergeDownBtn, CopyBtn, DeleteBtn, NewLayerBtn, NewGroupBtn}) {
    control->setEnabled(enabled);
  }
}

// Does nothing when no document or no active layer is found.
void TLayersFrame::UpdateActiveLayer(TFrameUpdateOptions options) {
  if (const TPixelLayer* layer = ActiveLayer()) {
    Update(layer->ID(), options);
  }
}

// Entry point for changes made elsewhere. The options are handled from broad to narrow: cached
// pictures, then all rows, then the one selected layer. Without document data the call has no
// effect.
void TLayersFrame::Update(int32_t selectedItem, TFrameUpdateOptions options) {
  if (Data() == nullptr) {
    return;
  }
  // Rebuilding and selecting rows raises the same signals as the user's clicks. This scope keeps
  // them from changing the active layer or sending commands.
  TUpdating updating(*this);
  if (options.Contains(TFrameUpdateOption::AllPreviews)) {
    // Old pictures go first, so that rows built below do not pick them up again.
    FPreviewCache.Clear(FDocumentID);
  }
  if (options.Contains(TFrameUpdateOption::AllItems)) {
    LayerView->BuildItems();
    if (const TPixelLayer* active = ActiveLayer()) {
      // New rows need their selection restored from the document. The selection change runs
      // LayerViewChange, which refreshes the controls and, because of the update scope, stops
      // before it sets the active layer.
      SelectLayerItem(active->ID());
    }
  }
  if (options.Contains(TFrameUpdateOption::Selected) || options.Contains(TFrameUpdateOption::SelectedItem) ||
      options.Contains(TFrameUpdateOption::SelectedPreview)) {
    UpdateLayer(selectedItem, options);
  }
}

// Refreshes one layer as far as the options ask. An id that is no longer in the document is
// ignored, so a late request for a deleted layer does no harm.
void TLayersFrame::UpdateLayer(int32_t layerID, TFrameUpdateOptions options) {
  const TDocumentData* data = Data();
  const TPixelLayer* layer = data != nullptr ? data->Layer().GetByID(layerID) : nullptr;
  if (layer == nullptr) {
    return;
  }
  TUpdating updating(*this);
  if (options.Contains(TFrameUpdateOption::Selected)) {
    SelectLayerItem(layerID);
  }
  if (options.Contains(TFrameUpdateOption::SelectedItem)) {
    LayerView->UpdateItem(ItemID(layerID), {TOVTLayerViewUpdateOption::Properties});
    // The controls around the view describe the active layer. A change to another layer updates
    // its row and leaves them untouched.
    if (layer == data->Layer().Active()) {
      UpdateBlendAndOpacity(*layer);
      UpdateLocking(*layer);
      UpdateButtons(*layer);
    }
  }
  if (options.Contains(TFrameUpdateOption::SelectedPreview)) {
    // The cached picture must be marked stale before the view asks for a new one, or the row could
    // get the old picture back.
    FPreviewCache.Invalidate(FDocumentID, layerID);
    LayerView->UpdateItem(ItemID(layerID), {TOVTLayerViewUpdateOption::Preview});
  }
}

void TLayersFrame::SelectLayerItem(int32_t layerID) { LayerView->SelectItem(ItemID(layerID)); }

// ==========================================================================================
// TLayersFrame - Controls of the active layer
// ==========================================================================================

void TLayersFrame::UpdateBlendAndOpacity(const TPixelLayer& layer) {
  TUpdating updating(*this);
  const bool editable = IsEditable(layer);
  Label1->setEnabled(editable);
  BlendmodeBox->setEnabled(editable);
  OpacityEdit->setEnabled(editable);
  BlendmodeBox->setCurrentIndex(editable ? BlendModeToItemIndex(layer.BlendMode()) : 0);
  OpacityEdit->SetValue(editable ? layer.Opacity() : 100);
}

// A full lock hides the partial ones. A layer locked with Position and All shows just LockAllBtn
// pressed and the other two raised and disabled; the layer still holds Position, and it shows
// again once All is removed.
void TLayersFrame::UpdateLocking(const TPixelLayer& layer) {
  TUpdating updating(*this);
  const bool editable = IsEditable(layer);
  Label2->setEnabled(editable);
  if (!editable) {
    for (TOVTTransparentSpeedButton* button : {LockPositionBtn, LockAllBtn, LockTransparencyBtn}) {
      SetPressed(button, false);
      button->setEnabled(false);
    }
    return;
  }
  const TLayerLocking locking = layer.Locking();
  const bool all = locking.Contains(TLayerLock::All);
  SetPressed(LockTransparencyBtn, locking.Contains(TLayerLock::Transparency) && !all);
  SetPressed(LockPositionBtn, locking.Contains(TLayerLock::Position) && !all);
  SetPressed(LockAllBtn, all);
  LockTransparencyBtn->setEnabled(!all);
  LockPositionBtn->setEnabled(!all);
  LockAllBtn->setEnabled(true);
}

// Decides which commands fit the layer's place in the stack, where index 0 is the bottom. The
// menus copy several of these states, so they are as current as the last call. Data must exist,
// which holds for callers that have just found a layer.
void TLayersFrame::UpdateButtons(const TPixelLayer& layer) {
  TUpdating updating(*this);
  const TLayerAccess& layers = Data()->Layer();
  const int32_t count = layers.Count();
  const int32_t index = layer.Index();
  NewGroupBtn->setEnabled(true);
  NewLayerBtn->setEnabled(true);
  CopyBtn->setEnabled(CanOpen(TLayerDialogKind::DuplicateLayer));
  // The background cannot be moved, deleted, merged down or given properties; new layers and, if
  // its dialog exists, duplication stay available.
  if (layer.IsBackground()) {
    for (TOVTTransparentSpeedButton* button : {MoveOneUpBtn, MoveOneDownBtn, DeleteBtn, MergeDownBtn, SettingsBtn}) {
      button->setEnabled(false);
    }
    return;
  }
  const bool background = layers.HasBackground();
  // The dialog is requested merely to learn whether there is one; nothing is opened here.
  SettingsBtn->setEnabled(bool(FServices.DialogHelper->LayerPropertiesDialog(&layer)));
  DeleteBtn->setEnabled(count > 1);
  // With three layers the top index is 2, and 2 < 2 turns the button off.
  MoveOneUpBtn->setEnabled(index < count - 1);
  if (layer.Style() == TLayerStyle::Group) {
    const auto& group = static_cast<const TGroupLayer&>(layer);
    MergeDownBtn->setEnabled(!group.LinkedLayers().empty());
    // Overrides the count test above: a single group with no layer outside it cannot be deleted,
    // although it and its members count as more than one layer.
    if (layers.Count(TLayerCountType::GroupLayer) == 1 && layers.Count(TLayerCountType::NotGroupedLayer) == 0) {
      DeleteBtn->setEnabled(false);
    }
    // A group moves with its members, so its lowest index decides. Above a background the lowest
    // free place is 1, otherwise 0.
    MoveOneDownBtn->setEnabled(group.LowIndex() > (background ? 1 : 0));
    return;
  }
  const TPixelLayer* below = layers.GetLayer(index - 1);
  // The layer below must not be a group and must have equal options, so a grouped layer is not
  // merged into an ungrouped one or the other way round.
  MergeDownBtn->setEnabled(index > 0 && below != nullptr && below->Style() != TLayerStyle::Group &&
                           below->Options() == layer.Options());
  const bool grouped = layer.Options().Contains(TLayerOption::Grouped);
  // Above a background, an ungrouped layer at index 1 is as low as it can go, while a grouped one
  // at index 1 may still be moved. Without a background the same holds at index 0.
  MoveOneDownBtn->setEnabled(background ? !(index == 1 && !grouped) : (index > 0 || grouped));
}

// ==========================================================================================
// TLayersFrame - Commands
// ==========================================================================================

TDocumentData* TLayersFrame::Data() const {
  const std::shared_ptr<IDocument> document = FServices.Documents->Get(FDocumentID);
  return document ? document->Data() : nullptr;
}

TPixelLayer* TLayersFrame::ActiveLayer() const {
  const TDocumentData* data = Data();
  return data != nullptr ? data->Layer().Active() : nullptr;
}

// A row that belongs to a document other than the current one gives null, even if its layer id
// happens to exist here as well. Handlers use this to ignore outdated rows.
TPixelLayer* TLayersFrame::ItemLayer(const TOVTLayerViewItem& item) const {
  const TDocumentData* data = item.ID().Document == FDocumentID ? Data() : nullptr;
  return data != nullptr ? data->Layer().GetByID(item.ID().Layer) : nullptr;
}

void TLayersFrame::Execute(TCommandName name, TCommandParameterPtr parameter, TCommandOptions options) {
  FServices.CommandFactory->Execute(CommandNameToString(name), std::move(parameter), options);
}

void TLayersFrame::ExecuteDialog(TCommandName name, const TCommandDialogClass& dialog) {
  // Without the dialog there is nothing to confirm the command with: it is not asked for.
  if (dialog) {
    FServices.CommandFactory->Execute(CommandNameToString(name), dialog);
  }
}

void TLayersFrame::ExecuteDialog(TCommandName name, TLayerDialogKind kind) {
  ExecuteDialog(name, FServices.DialogHelper->LayerDialog(kind));
}

bool TLayersFrame::CanOpen(TLayerDialogKind kind) const { return bool(FServices.DialogHelper->LayerDialog(kind)); }

// The format is translated first, so a translation must keep the "%d". A count of 2 turns "Layer
// %d" into "Layer 3". The sum is made in 64 bits, so the largest count does not overflow.
QString TLayersFrame::NewLayerName(const char* format, int32_t count) const {
  QString name = _(QLatin1String(format));
  return name.replace(QStringLiteral("%d"), QString::number(int64_t(count) + 1));
}

void TLayersFrame::BlendmodeBoxChange() {
  const TPixelLayer* layer = FUpdateCount == 0 ? ActiveLayer() : nullptr;
  if (layer != nullptr) {
    Execute(TCommandName::SetLayerBlendMode, std::make_shared<TSetLayerBlendModeCommandParameter>(
                                                 *layer, ItemIndexToBlendMode(BlendmodeBox->currentIndex())));
  }
}

// Sends the edited opacity to the active layer. The last parameter is false for the first change
// after focus enters or leaves the edit and true for those that follow: three steps in a row send
// false, true, true.
void TLayersFrame::OpacityEditChange() {
  const TPixelLayer* layer = FUpdateCount == 0 ? ActiveLayer() : nullptr;
  if (layer == nullptr) {
    return;
  }
  // If the command updates the palette while it runs, the edit may be set again; this scope keeps
  // that from starting a second command.
  TUpdating updating(*this);
  const auto value = uint8_t(std::clamp(RoundToInt32(OpacityEdit->Value()), 0, 100));
  Execute(TCommandName::SetLayerOpacity,
          std::make_shared<TSetLayerOpacityCommandParameter>(layer->Index(), value, !FLayerOpacityUndoNeeded));
  FLayerOpacityUndoNeeded = false;
}

// Entering and leaving both set the flag, so the first change of the next run is told apart from
// the run before it.
void TLayersFrame::OpacityEditEnter() { FLayerOpacityUndoNeeded = true; }

void TLayersFrame::OpacityEditExit() { FLayerOpacityUndoNeeded = true; }

// Raises the count for as long as the drop-down is open, so the values passed while dragging send
// no commands. OpacityEditHideDropDown lowers it again.
void TLayersFrame::OpacityEditShowDropDown() { ++FUpdateCount; }

void TLayersFrame::OpacityEditHideDropDown() {
  // A drop-down closed by the frame's own destruction or an unpaired close changes nothing.
  if (FUpdateCount > 0) {
    --FUpdateCount;
  }
  // The count must be lowered first, or this call would return at its own test. It sends the value
  // chosen in the drop-down as a single change.
  OpacityEditChange();
}

// Builds the new locking from the buttons, with the full lock treated apart. Starting from
// Position, pressing LockAllBtn gives Position and All; releasing it takes the second branch and
// gives Position again.
void TLayersFrame::LockingBtnClick() {
  const TPixelLayer* layer = FUpdateCount == 0 ? ActiveLayer() : nullptr;
  if (layer == nullptr) {
    return;
  }
  TLayerLocking locking = layer->Locking();
  if (LockAllBtn->isChecked()) {
    locking.Include(TLayerLock::All);
  } else if (locking.Contains(TLayerLock::All)) {
    // The partial buttons are raised while the full lock is on, so reading them here would lose
    // the locks kept underneath. Just All is removed.
    locking.Exclude(TLayerLock::All);
  } else {
    // Without a full lock the two buttons show the complete state, so the set is built from
    // nothing.
    locking = {};
    if (LockPositionBtn->isChecked()) {
      locking.Include(TLayerLock::Position);
    }
    if (LockTransparencyBtn->isChecked()) {
      locking.Include(TLayerLock::Transparency);
    }
  }
  Execute(TCommandName::SetLayerLocking, std::make_shared<TSetLayerLockingCommandParameter>(*layer, locking));
}

// The target place is not checked here; UpdateButtons disables the button when the layer is at the
// top. The same division holds for moving down and merging.
void TLayersFrame::MoveOneUpBtnClick() {
  if (const TPixelLayer* layer = FUpdateCount == 0 ? ActiveLayer() : nullptr) {
    Execute(TCommandName::MoveLayer,
            std::make_shared<TMoveLayerCommandParameter>(layer->Index(), TMoveLayerDirection::BringForward));
  }
}

void TLayersFrame::MoveOneDownBtnClick() {
  if (const TPixelLayer* layer = FUpdateCount == 0 ? ActiveLayer() : nullptr) {
    Execute(TCommandName::MoveLayer,
            std::make_shared<TMoveLayerCommandParameter>(layer->Index(), TMoveLayerDirection::SendBackward));
  }
}

void TLayersFrame::MergeDownBtnClick() {
  if (const TPixelLayer* layer = FUpdateCount == 0 ? ActiveLayer() : nullptr) {
    Execute(TCommandName::MergeLayerDown, std::make_shared<TMergeLayerDownCommandParameter>(layer->Index()));
  }
}

// Shared by the button and the duplicate items of all three menus. The command gets its values
// from the dialog, so without a dialog nothing happens.
void TLayersFrame::CopyBtnClick() {
  if (FUpdateCount == 0 && ActiveLayer() != nullptr) {
    ExecuteDialog(TCommandName::DuplicateLayer, TLayerDialogKind::DuplicateLayer);
  }
}

void TLayersFrame::DeleteBtnClick() {
  if (FUpdateCount > 0 || ActiveLayer() == nullptr) {
    return;
  }
  FServices.CommandFactory->Execute(false, [this] {
    // The layer is looked up again when the action runs instead of being captured, so no pointer
    // is carried from the click into the action.
    const TPixelLayer* layer = ActiveLayer();
    bool deleteGrouped = false;
    // A false answer ends the action without a command. Otherwise deleteGrouped holds the answer
    // about the layers of a group and travels with the command.
    if (layer != nullptr && FServices.DialogHelper->DeleteLayer(*layer, deleteGrouped)) {
      // The action itself runs while user interaction is blocked.
      Execute(TCommandName::DeleteLayer, std::make_shared<TDeleteLayerCommandParameter>(layer->Index(), deleteGrouped),
              {TCommandOption::IgnoreBlockedUserInteraction});
    }
  });
}

// Creates the layer at once with default values; MenuFrameNewPixelClick is the way that asks for
// them in a dialog first. Needs a document but no active layer.
void TLayersFrame::NewLayerBtnClick() {
  const TDocumentData* data = FUpdateCount == 0 ? Data() : nullptr;
  if (data != nullptr) {
    Execute(TCommandName::NewLayer,
            std::make_shared<TNewLayerCommandParameter>(
                TLayerStyle::Pixel, NewLayerName("Layer %d", data->Statistics().PixelLayerCount()), 100,
                TZTKBlendMode::Blend, TLayerColor::Default()));
  }
}

// Works like NewLayerBtnClick, but numbers the name by the count of groups and passes 0 and Custom
// where a pixel layer gets 100 and Blend.
void TLayersFrame::NewGroupBtnClick() {
  const TDocumentData* data = FUpdateCount == 0 ? Data() : nullptr;
  if (data != nullptr) {
    Execute(TCommandName::NewLayer,
            std::make_shared<TNewLayerCommandParameter>(
                TLayerStyle::Group, NewLayerName("Group %d", data->Statistics().GroupLayerCount()), 0,
                TZTKBlendMode::Custom, TLayerColor::Default()));
  }
}

// The helper chooses the dialog from the layer, so one handler serves pixel layers and groups. It
// is also reached by double-clicking a row.
void TLayersFrame::SettingsBtnClick() {
  const TPixelLayer* layer = FUpdateCount == 0 ? ActiveLayer() : nullptr;
  if (layer != nullptr) {
    ExecuteDialog(TCommandName::SetLayerProperties, FServices.DialogHelper->LayerPropertiesDialog(layer));
  }
}

void TLayersFrame::MenuFrameNewPixelClick() {
  if (FUpdateCount == 0 && Data() != nullptr) {
    ExecuteDialog(TCommandName::NewLayer, TLayerDialogKind::NewPixelLayer);
  }
}

void TLayersFrame::MenuFrameNewGroupClick() {
  if (FUpdateCount == 0 && Data() != nullptr) {
    ExecuteDialog(TCommandName::NewLayer, TLayerDialogKind::NewGroupLayer);
  }
}

// Asks in a dialog before converting. A click on the protection mark of the background row
// converts without asking, see LayerViewChangeProtected.
void TLayersFrame::MenuPixelConvertClick() {
  if (FUpdateCount == 0 && ActiveLayer() != nullptr) {
    ExecuteDialog(TCommandName::BackgroundToLayer, TLayerDialogKind::BackgroundToLayer);
  }
}

void TLayersFrame::MenuPixelExpandClick() {
  if (const TPixelLayer* layer = FUpdateCount == 0 ? ActiveLayer() : nullptr) {
    Execute(TCommandName::ExtendLayer, std::make_shared<TExtendLayerCommandParameter>(layer->Index()));
  }
}

void TLayersFrame::MenuFrameMergeVisibleClick() {
  if (const TPixelLayer* layer = ActiveLayer()) {
    Execute(TCommandName::MergeVisibleLayer, std::make_shared<TMergeVisibleLayerCommandParameter>(layer->Index()));
  }
}

void TLayersFrame::MenuFrameFlattenClick() {
  if (ActiveLayer() != nullptr) {
    Execute(TCommandName::FlattenLayer, std::make_shared<TFlattenLayerCommandParameter>());
  }
}

// Needs no document, which is why FramePopupMenuPopup leaves this item enabled when there is no
// active layer.
void TLayersFrame::MenuFrameOptionsClick() {
  if (FUpdateCount == 0) {
    FServices.CommandFactory->Execute(false, [this] { ShowOptions(); });
  }
}

void TLayersFrame::ShowOptions() {
  const std::optional<TOVTLayerViewThumbnailSize> size = OptionsDialog(LayerView->ThumbnailSize());
  if (!size) {
    return;
  }
  // The view keeps its own copies of the pictures until it asks for them again.
  FPreviewCache.Clear();
  // The cache is emptied before this because its pixel previews were made for the old row height,
  // and the new size makes the view ask for pictures again.
  LayerView->SetThumbnailSize(*size);
}

// Acts just on the first change: a document already marked is left alone, so repeated selection
// changes do not announce it again.
void TLayersFrame::MarkDocumentModified(int32_t documentID) {
  const std::shared_ptr<IDocument> document = FServices.Documents->Get(documentID);
  TDocumentData* data = document ? document->Data() : nullptr;
  if (data != nullptr && !data->Modified()) {
    data->SetModified(true);
    FServices.Documents->Update(documentID);
  }
}

// ==========================================================================================
// TLayersFrame - Menus
// ==========================================================================================

void TLayersFrame::FramePopupMenuPopup() {
  const TPixelLayer* layer = ActiveLayer();
  if (layer == nullptr) {
    for (QAction* action : FramePopupMenu->actions()) {
      // Without an active layer the real items go off and the separators stay enabled. The options
      // item is turned on again afterwards.
      action->setEnabled(action->isSeparator());
    }
    MenuFrameOptions->setEnabled(true);
    return;
  }
  // Data needs no null test here, since an active layer was found through it just above.
  const int32_t count = Data()->Layer().Count();
  // The button's state covers the document, the second test the dialog: the menu item opens one,
  // while the button creates the layer directly.
  MenuFrameNewPixel->setEnabled(NewLayerBtn->isEnabled() && CanOpen(TLayerDialogKind::NewPixelLayer));
  MenuFrameDuplicate->setEnabled(CopyBtn->isEnabled());
  MenuFrameDelete->setEnabled(DeleteBtn->isEnabled());
  MenuFrameNewGroup->setEnabled(NewGroupBtn->isEnabled() && CanOpen(TLayerDialogKind::NewGroupLayer));
  MenuFrameProperties->setEnabled(SettingsBtn->isEnabled());
  MenuFrameExpand->setEnabled(layer->IsExtendable());
  // Merging visible layers needs the active layer to be visible itself and at least one more layer
  // in the document.
  MenuFrameMergeVisible->setEnabled(layer->Visible() && count > 1);
  MenuFrameFlatten->setEnabled(count > 1);
  MenuFrameOptions->setEnabled(true);
}

// The row was selected before the menu opened, so the active layer and the button states describe
// the row that was clicked. Conversion is offered for the background alone.
void TLayersFrame::PixelPopupMenuPopup() {
  const TPixelLayer* layer = ActiveLayer();
  MenuPixelConvert->setEnabled(layer != nullptr && layer->IsBackground() &&
                               CanOpen(TLayerDialogKind::BackgroundToLayer));
  MenuPixelDelete->setEnabled(layer != nullptr && DeleteBtn->isEnabled());
  MenuPixelDuplicate->setEnabled(layer != nullptr && CopyBtn->isEnabled());
  MenuPixelProperties->setEnabled(layer != nullptr && SettingsBtn->isEnabled());
  MenuPixelExpand->setEnabled(layer != nullptr && layer->IsExtendable());
}

void TLayersFrame::GroupPopupMenuPopup() {
  const bool active = ActiveLayer() != nullptr;
  MenuGroupDelete->setEnabled(active && DeleteBtn->isEnabled());
  MenuGroupDuplicate->setEnabled(active && CopyBtn->isEnabled());
  MenuGroupProperties->setEnabled(active && SettingsBtn->isEnabled());
}

void TLayersFrame::contextMenuEvent(QContextMenuEvent* event) {
  if (FramePopupMenu->DoCanPopup()) {
    FramePopupMenu->Popup(event->globalPos());
  }
  // Accepted even when the menu is refused, so the event does not travel on to a parent widget.
  event->accept();
}

// ==========================================================================================
// TLayersFrame - The layer view
// ==========================================================================================

int TLayersFrame::LayerViewGetItemsCount() {
  const TDocumentData* data = Data();
  return data != nullptr ? data->Layer().Count() : 0;
}

// When the index is negative or has no layer, id and options keep the values the view passed in.
// Grouped layers are marked as children so that the view can set them below their group.
void TLayersFrame::LayerViewCreateItem(int index, TOVTLayerViewItemOptions& options, TOVTLayerViewItemID& id) {
  const TDocumentData* data = index >= 0 ? Data() : nullptr;
  const TPixelLayer* layer = data != nullptr ? data->Layer().GetLayer(index) : nullptr;
  if (layer == nullptr) {
    return;
  }
  id = ItemID(layer->ID());
  options = layer->Options().Contains(TLayerOption::Grouped) ? TOVTLayerViewItemOptions{TOVTLayerViewItemOption::Children}
                                                             : TOVTLayerViewItemOptions{};
}

void TLayersFrame::LayerViewUpdateItem(TOVTLayerViewItem& item) {
  const TPixelLayer* layer = ItemLayer(item);
  if (layer == nullptr) {
    return;
  }
  // The check mark is set before the text and the other marks. Each of these may report an item
  // change, and LayerViewChangeCheck sends no command once the box equals the layer's visibility.
  item.SetChecked(layer->Visible());
  item.setText(layer->Name());
  // The mark stands for any kind of lock, not just the full one.
  item.SetIsProtected(!layer->Locking().IsEmpty());
  item.SetColor(layer->Color().ToAlphaColor());
  if (layer->Style() == TLayerStyle::Group) {
    item.SetExpanded(static_cast<const TGroupLayer*>(layer)->Expanded());
  }
}

QImage TLayersFrame::LayerViewGetItemPreview(TOVTLayerViewItem& item) {
  try {
    const QImage cached = FPreviewCache.Get(item.ID().Document, item.ID().Layer);
    // Until the cache has a valid picture, the row shows the generator's default one in the same
    // size.
    return !cached.isNull() ? cached : FPreviewGenerator->GetDefault(item.ID().Document, GetPreviewSize());
  } catch (...) {
    return QImage();
  }
}

// Makes the selected row the active layer. Unlike the other edits it writes to the document
// directly and not through a command.
void TLayersFrame::LayerViewChange() {
  TDocumentData* data = Data();
  const TOVTLayerViewItem* item = LayerView->GetSelectedItem();
  TPixelLayer* layer = item != nullptr ? ItemLayer(*item) : nullptr;
  if (layer == nullptr) {
    return;
  }
  // Done before the count is tested, so that a selection made by Update also brings the controls
  // up to date.
  UpdateBlendAndOpacity(*layer);
  UpdateLocking(*layer);
  UpdateButtons(*layer);
  if (FUpdateCount > 0) {
    return;
  }
  TUpdating updating(*this);
  const int32_t previous = data->Layer().ActiveIndex();
  data->Layer().SetActiveIndex(layer->Index());
  // Selecting the layer that is already active must not mark the document as modified.
  if (layer->Index() != previous) {
    MarkDocumentModified(FDocumentID);
  }
}

void TLayersFrame::LayerViewChangeCheck(TOVTLayerViewItem& item) {
  if (FUpdateCount > 0) {
    return;
  }
  const TPixelLayer* layer = ItemLayer(item);
  // The model also reports changes of the text and marks: only a clicked box differs from
  // the layer's visibility.
  if (layer != nullptr && item.IsChecked() != layer->Visible()) {
    Execute(TCommandName::SetLayerVisibility,
            std::make_shared<TSetLayerVisibilityCommandParameter>(*layer, !layer->Visible()));
  }
}

// Lets a click on the protection mark turn the background into a normal layer with default values;
// for other layers it has no effect. With two pixel layers counted, the new name is "Layer 3".
void TLayersFrame::LayerViewChangeProtected(TOVTLayerViewItem& item) {
  if (FUpdateCount > 0) {
    return;
  }
  const TDocumentData* data = Data();
  const TPixelLayer* layer = ItemLayer(item);
  if (layer == nullptr || !layer->IsBackground() || data->Layer().Count() < 1) {
    return;
  }
  // Selecting the row first makes the background the active layer before the command runs.
  LayerView->SelectItem(&item);
  Execute(TCommandName::BackgroundToLayer,
          std::make_shared<TBackgroundToLayerCommandParameter>(
              layer->Index(), NewLayerName("Layer %d", data->Statistics().PixelLayerCount()), 100,
              TZTKBlendMode::Blend, TLayerColor::Default()));
}

// The state is written straight into the group, without a command and without marking the document
// as modified.
void TLayersFrame::LayerViewChangeExpanded(TOVTLayerViewItem& item) {
  if (FUpdateCount > 0) {
    return;
  }
  if (TPixelLayer* layer = ItemLayer(item); layer != nullptr && layer->Style() == TLayerStyle::Group) {
    static_cast<TGroupLayer*>(layer)->SetExpanded(item.IsExpanded());
  }
}

void TLayersFrame::LayerViewMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at) {
  if (FUpdateCount > 0 || button == Qt::MiddleButton || LayerViewGetItemsCount() == 0) {
    return;
  }
  // A click beside the rows gives an invalid index, for which the model returns null, and the
  // method ends below.
  auto* item = static_cast<TOVTLayerViewItem*>(LayerView->ItemModel()->itemFromIndex(LayerView->indexAt(at)));
  const TPixelLayer* layer = item != nullptr ? ItemLayer(*item) : nullptr;
  if (layer == nullptr) {
    return;
  }
  // The menus read the active layer and the button states when they open, so the clicked row has
  // to be selected before that.
  LayerView->SelectItem(item);
  if (button == Qt::RightButton) {
    TOVTPopupMenu* menu = layer->Style() == TLayerStyle::Group ? GroupPopupMenu : PixelPopupMenu;
    // An exact comparison: Ctrl with a click selects the layer's content, while Ctrl and Shift
    // together do nothing here.
    menu->Popup(QCursor::pos());
  } else if (button == Qt::LeftButton && modifiers == Qt::ControlModifier) {
    FServices.MenuCommandFactory->Execute(QStringLiteral("TSelectLayerContentCommand"));
  }
}

void TLayersFrame::LayerViewDblClick(QPoint at) {
  if (FUpdateCount > 0 || LayerViewGetItemsCount() == 0) {
    return;
  }
  const auto* item = static_cast<TOVTLayerViewItem*>(LayerView->ItemModel()->itemFromIndex(LayerView->indexAt(at)));
  // The button's state is tested because SettingsBtnClick does not check it; a double click on the
  // background, for instance, opens nothing.
  if (item != nullptr && ItemLayer(*item) != nullptr && SettingsBtn->isEnabled()) {
    SettingsBtnClick();
  }
}

// Watches without consuming: whatever is handled here, the event goes on to the base class and its
// answer is returned, so editing and selecting work as usual.
bool TLayersFrame::eventFilter(QObject* watched, QEvent* event) {
  if (watched == OpacityEdit->Edit()) {
    if (event->type() == QEvent::FocusIn) {
      OpacityEditEnter();
    } else if (event->type() == QEvent::FocusOut) {
      OpacityEditExit();
    }
  } else if (watched == LayerView->viewport()) {
    if (event->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<const QMouseEvent*>(event);
      LayerViewMouseUp(mouse->button(), mouse->modifiers(), mouse->position().toPoint());
    } else if (event->type() == QEvent::MouseButtonDblClick) {
      LayerViewDblClick(static_cast<const QMouseEvent*>(event)->position().toPoint());
    }
  }
  return TOVTDockFrame::eventFilter(watched, event);
}

// ==========================================================================================
// TLayersFrame - Thumbnails
// ==========================================================================================

QSize TLayersFrame::GetPreviewSize() const {
  const int side = LayerView->RowHeight();
  return {side, side};
}

void TLayersFrame::ValidatePreview(int32_t documentID, int32_t layerID, TPreviewCacheBitmap& bitmap) {
  // Cleared first, so that a missing document, a missing layer or a failed picture leaves the
  // entry invalid without further steps.
  bitmap.Valid = false;
  const std::shared_ptr<IDocument> document = FServices.Documents->Get(documentID);
  const TDocumentData* data = document ? document->Data() : nullptr;
  const TPixelLayer* layer = data != nullptr ? data->Layer().GetByID(layerID) : nullptr;
  if (layer == nullptr) {
    return;
  }
  QImage image;
  // Pixel layers get a real preview in the current size; text layers and groups get an icon of 16
  // by 16 in the theme's colour. Any other style leaves the image null and the entry invalid.
  switch (layer->Style()) {
  case TLayerStyle::Pixel:
    image = FPreviewGenerator->Get(documentID, layerID, GetPreviewSize());
    break;
  case TLayerStyle::Text:
    image = LayerIconImage(TLayerIcon::Type, ThemeColor(5));
    break;
  case TLayerStyle::Group:
    image = LayerIconImage(TLayerIcon::Folder, ThemeColor(5));
    break;
  }
  if (!image.isNull()) {
    bitmap.Image = std::move(image);
    bitmap.Valid = true;
  }
}
