/*
 * Builds a one-row strip of brush controls and keeps it in step with the active brush variant, the
 * preset libraries and the brush tool. The constructor resolves services, creates the widgets,
 * binds them and then subscribes to messages, and the later steps rely on what the earlier ones
 * made. User edits go out through the settings helper or the brush tool; changes come back as
 * messages, and MessageListener re-reads the state into the controls. FControlsUpdateCount is the
 * shared gate: while it is above zero, code is filling the controls, and handlers that check it
 * return without writing. Two static tables drive the variable part of the row, and their name
 * prefixes must match the widgets' object names.
 */
#include "ui/panels/BrushToolOptionsFrameUnit.h"

#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "core/Core.Translation.Hash.h"
#include "core/contracts/Velmira.Interfaces.BrushHistory.h"
#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "document/Core.DocumentData.h"
#include "engine/base/ZTK.Rounding.h"
#include "tools/Velmira.Tools.Lookup.h"
#include "ui/controls/OVT.FMX.BrushSelector.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/OVT.FMX.PopupMenuButton.h"
#include "ui/controls/OVT.FMX.PresetComboBox.h"
#include "ui/controls/OVT.FMX.TextureComboBox.h"
#include "ui/controls/OVT.FMX.ToolbarSeparator.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/palettes/Velmira.Palettes.Images.h"
#include "ui/palettes/Velmira.Palettes.PresetBox.h"
#include "ui/palettes/Velmira.Palettes.Shortcuts.h"
#include "ui/panels/BrushFrameUnit.BrushSettingsHelper.h"
#include "ui/panels/BrushPopupFrameUnit.Access.h"
#include "ui/panels/BrushToolOptionsFrameUnit.ArrangementHelper.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>

namespace {

using TBrushToolOptionsFrameLog = TLog<TBrushToolOptionsFrame>;

// The brush method that paints from a clone source.
constexpr TPaintCoreMethod CloneMethod = 5;

// One value control and the one field of the variant's settings it edits.
struct TValueField {
  // Stem of the group's object names: "BrushSize" gives BrushSizeLabel, BrushSizeEdit and
  // BrushSizeSeparator. GroupRules uses the same stem to show or hide them together.
  const char* Prefix;
  const char* Caption;
  // The range is enforced by the edit, not by Write, so it has to fit the field's type. A size of
  // 999 needs uint16_t; cast to uint8_t it would wrap to 231.
  int Minimum;
  int Maximum;
  // Plain function pointers, so the lambdas stored here cannot capture anything and work only on
  // the settings passed in.
  void (*Write)(TPaintCoreBrushSettings& settings, int value);
  int (*Read)(const TPaintCoreBrushSettings& settings);
};

// Makes the writer and the reader from one field name, so an edit cannot show one setting and
// change another. The cast in the writer does no range check.
#define VELMIRA_VALUE_FIELD(prefix, caption, minimum, maximum, field, type)                                           \
  TValueField {                                                                                                        \
    prefix, caption, minimum, maximum,                                                                                 \
        [](TPaintCoreBrushSettings& settings, int value) { settings.field = type(value); },                           \
        [](const TPaintCoreBrushSettings& settings) { return int(settings.field); }                                    \
  }

// In the row's order.
const TValueField ValueFields[] = {
    VELMIRA_VALUE_FIELD("BrushSize", "Size:", 1, 999, Size_Size, uint16_t),
    VELMIRA_VALUE_FIELD("BrushOpacity", "Opacity:", 1, 100, Opacity_Opacity, uint8_t),
    VELMIRA_VALUE_FIELD("BrushGrain", "Grain:", 0, 100, Grain_Grain, uint8_t),
    VELMIRA_VALUE_FIELD("BrushResat", "Resat:", 0, 100, Well_Resat, uint8_t),
    VELMIRA_VALUE_FIELD("BrushBleed", "Bleed:", 0, 100, Well_Bleed, uint8_t),
    VELMIRA_VALUE_FIELD("BrushFlow", "Flow:", 1, 100, Airbrush_Flow, uint8_t),
    VELMIRA_VALUE_FIELD("BrushFeature", "Feature:", 0, 20, General_Feature, uint8_t),
};

#undef VELMIRA_VALUE_FIELD

// Which groups a variant shows, by name prefix.
struct TGroupRule {
  const char* Prefix;
  // Takes the settings as well as the features, because the gradient rule depends on a value the
  // variant holds and not just on what its brush type supports.
  bool (*Shown)(TPaintCoreFeatures features, const TPaintCoreBrushSettings& settings);
};

using F = TPaintCoreFeature;
// The rules are independent, so several groups can show at once. A type with Size, Grain and
// Imagestamp shows the size edit, the imagestamp box and the grain edit, but not the texture box.
const TGroupRule GroupRules[] = {
    {"BrushSize", [](TPaintCoreFeatures f, const TPaintCoreBrushSettings&) { return f.Contains(F::Size); }},
    {"BrushCaptured",
     [](TPaintCoreFeatures f, const TPaintCoreBrushSettings&) { return f.Contains(F::Size) && f.Contains(F::Captured); }},
    {"BrushImagestamp",
     [](TPaintCoreFeatures f, const TPaintCoreBrushSettings&) {
       // The box has no separator of its own and stands in the size group, so it needs Size as
       // well as its own feature.
       return f.Contains(F::Size) && f.Contains(F::Imagestamp);
     }},
    {"BrushOpacity", [](TPaintCoreFeatures f, const TPaintCoreBrushSettings&) { return f.Contains(F::Opacity); }},
    {"BrushGrain", [](TPaintCoreFeatures f, const TPaintCoreBrushSettings&) { return f.Contains(F::Grain); }},
    {"BrushTexture",
     [](TPaintCoreFeatures f, const TPaintCoreBrushSettings&) {
       // Imagestamp types lose the texture box but keep the grain edit, whose rule asks for Grain
       // alone.
       return f.Contains(F::Grain) && !f.Contains(F::Imagestamp);
     }},
    {"BrushResat", [](TPaintCoreFeatures f, const TPaintCoreBrushSettings&) { return f.Contains(F::Resat); }},
    {"BrushBleed", [](TPaintCoreFeatures f, const TPaintCoreBrushSettings&) { return f.Contains(F::Bleed); }},
    {"BrushGradient",
     [](TPaintCoreFeatures f, const TPaintCoreBrushSettings& s) {
       // The feature alone is not enough: the box appears only while the variant is set to
       // gradient variation, so changing that setting shows or hides it at the next refresh.
       return f.Contains(F::ColorVariation) && s.Color_Variation == TPaintCoreColorVariation::Gradient;
     }},
    {"BrushFlow", [](TPaintCoreFeatures f, const TPaintCoreBrushSettings&) { return f.Contains(F::Flow); }},
    {"BrushFeature", [](TPaintCoreFeatures f, const TPaintCoreBrushSettings&) { return f.Contains(F::Feature); }},
};

// The mode button's image by paint mode.
int ModeImage(TBrushToolPaintMode mode) { return mode == TBrushToolPaintMode::Line ? 18 : 17; }

// Two-way switch in which any mode other than Freehand goes back to Freehand.
TBrushToolPaintMode ToggledPaintMode(TBrushToolPaintMode mode) {
  return mode == TBrushToolPaintMode::Freehand ? TBrushToolPaintMode::Line : TBrushToolPaintMode::Freehand;
}

// Off, Horizontal, Vertical, DualAxis and Off again: the values' own order.
TBrushToolMirrorMode NextMirrorMode(TBrushToolMirrorMode mode) { return TBrushToolMirrorMode((int(mode) + 1) % 4); }

// The room the arrangement keeps beside each kind of control.
constexpr double LabelMargin = 4;
// Also used as spacing in the outer row, so a separator there takes 6 + 1 + 6 = 13 units of width.
constexpr double SeparatorMargin = 6;

// Sets the index property and the icon together, so the two cannot disagree about which image the
// button shows.
void SetImage(QAbstractButton& button, const TOVTImageList& images, int index) {
  button.setProperty("imageIndex", index);
  button.setIcon(images.Icon(index));
}

} // namespace

TBrushToolOptionsFrame::TBrushToolOptionsFrame(TContainer& container, QWidget* parent)
    : TToolOptionsFrame(QStringLiteral("TBrushToolOptionsFrame"), parent) {
  // The services resolved from here to FDocuments are required: later code uses them without a
  // null check.
  FMessenger = container.Resolve<IMessenger>();
  FBrushSettingsHelper = container.Resolve<TBrushSettingsHelper>();
  FBrushTypeHelper = container.Resolve<TBrushTypeHelper>();
  FToolsHelper = container.Resolve<TToolLookup>();
  FDocuments = container.Resolve<IDocuments>();
  // For optional services. The interface is deduced from the pointer passed in, and the pointer
  // stays null when the container has no such service, so code that uses it must test it first.
  const auto find = [&container]<class I>(std::shared_ptr<I>& service) {
    service = container.HasService<I>() ? container.Resolve<I>() : nullptr;
  };
  find(FLocalization);
  find(FBrushLibrary);
  find(FDialogs);
  find(FPalettes);
  find(FBrushHistory);
  find(FBrushPopup);
  // Without the image service an empty default list stands in, and the buttons and menus are still
  // created.
  FImages = container.HasService<IPaletteImages>() ? container.Resolve<IPaletteImages>()->Get(TPaletteImages::Buttons)
                                                  : TOVTImageList();
  // Selector and Preview may be null here, as find leaves them so when the service is not
  // registered.
  TPresetBoxServices presets;
  find(presets.Selector);
  find(presets.Preview);
  presets.Localization = FLocalization;
  std::shared_ptr<IPresetPreviewGenerator> generator;
  find(generator);
  FCapturedLibrary = container.HasService<ICapturedLibrary>() ? container.Resolve<ICapturedLibrary>() : nullptr;
  FImagestampLibrary = container.HasService<IImagestampLibrary>() ? container.Resolve<IImagestampLibrary>() : nullptr;
  FPaperLibrary = container.HasService<IPaperLibrary>() ? container.Resolve<IPaperLibrary>() : nullptr;
  FGradientLibrary = container.HasService<IGradientLibrary>() ? container.Resolve<IGradientLibrary>() : nullptr;

  // Must exist before CreateControls, which registers the margins of labels, boxes and separators
  // with it.
  FBrushControlsArrangement = std::make_unique<TArrangementHelper>();
  CreateControls();
  CreateMenus();
  BindValueControls();
  BindBrushSelector(presets);
  BindPresetBoxes(presets, generator);
  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) { MessageListener(message); },
                    {MessageClassOf<TStartupShutdownTaskExecutedMessage>(),
                     MessageClassOf<TBrushLibraryActiveChangedMessage>(), MessageClassOf<TBrushVariantChangedMessage>(),
                     MessageClassOf<TBrushCategoryChangedMessage>(),
                     MessageClassOf<TCapturedLibraryActiveChangedMessage>(),
                     MessageClassOf<TImagestampLibraryActiveChangedMessage>(),
                     MessageClassOf<TPaperLibraryActiveChangedMessage>(),
                     MessageClassOf<TGradientLibraryActiveChangedMessage>(), MessageClassOf<TToolsShowPopupMessage>(),
                     MessageClassOf<TDocumentsActiveChangedMessage>(),
                     MessageClassOf<TBrushToolCloneSourceInvalidMessage>(), MessageClassOf<TKeyboardShortcutPressed>(),
                     MessageClassOf<TPreferencesEntryChangedMessage>(), MessageClassOf<TToolsResetMessage>()});
  // Comes after CreateControls, so the container already holds its controls and their margins are
  // registered.
  FBrushControlsArrangement->Init(FBrushControlsLayout);
}

// The subscribed lambda holds a bare this pointer, so the subscriptions end here, while the
// members it uses are still alive.
TBrushToolOptionsFrame::~TBrushToolOptionsFrame() { UnsubscribeMessages(FMessageSubscriptions, *FMessenger); }

// Looks the text up under a hash of the frame's object name, so changing that name changes which
// translations are found. Without a localization service the English text comes back as it is.
// FLocalization has to be set before CreateControls and CreateMenus call this.
QString TBrushToolOptionsFrame::_(const QString& text) const {
  return FLocalization ? FLocalization->Translate(text, SuperFastHash(objectName())) : text;
}

// ============================================================================================
// Controls
// ============================================================================================

void TBrushToolOptionsFrame::CreateControls() {
  resize(FrameSize);
  // The outer row has three parts: the selector and fixed buttons on the left,
  // FBrushControlsLayout taking the remaining width, and the clone source button at the right end.
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  // For separators in the outer row, which get their margins from layout spacing. Those inside
  // FBrushControlsLayout come from AddSeparator and get theirs from the arrangement.
  const auto separator = [this, row](const char* name) {
    auto* control = new TOVTToolbarSeparator(this);
    control->setObjectName(QString::fromLatin1(name));
    control->setFixedSize(1, 24);
    row->addSpacing(int(SeparatorMargin));
    row->addWidget(control, 0, Qt::AlignVCenter);
    row->addSpacing(int(SeparatorMargin));
  };
  // Templated so that it returns the control under its own type, which lets the popup buttons go
  // straight into their typed members.
  const auto button = [this, row]<class TButton>(TButton* control, const char* name, int image) {
    control->setObjectName(QString::fromLatin1(name));
    control->setFixedSize(24, 24);
    SetImage(*control, FImages, image);
    row->addWidget(control, 0, Qt::AlignVCenter);
    return control;
  };

  FBrushSelector = new TOVTBrushSelector(this);
  FBrushSelector->setObjectName(QStringLiteral("BrushSelector"));
  FBrushSelector->setFixedSize(226, 28);
  FBrushSelector->SetComboBoxWidth(43);
  row->addWidget(FBrushSelector, 0, Qt::AlignVCenter);
  separator("BrushSelectorSeparator");
  auto* paletteButton = button(new TOVTTransparentSpeedButton(this), "BrushPaletteBtn", 68);
  connect(paletteButton, &QAbstractButton::clicked, this, [this] {
    if (FControlsUpdateCount != 0 || !FPalettes)
      return;
    // The button opens the palette but does not close it: a click while the palette is visible
    // changes nothing. Get is tested first, so an unknown palette is not asked for its visibility.
    const QString brush = QStringLiteral("brush");
    if (FPalettes->Get(brush) && !FPalettes->GetVisible(brush))
      FPalettes->SetVisible(brush, true);
  });
  separator("BrushPaletteSeparator");
  auto* modeLabel = new TOVTLabel(_(QStringLiteral("Mode:")), this);
  // UpdateControls finds this label and BrushModeSeparator by object name and uses the results
  // unchecked, so both names must stay the same in both places.
  modeLabel->setObjectName(QStringLiteral("BrushModeLabel"));
  modeLabel->SetAutoWidth(true);
  row->addWidget(modeLabel);
  row->addSpacing(int(LabelMargin));
  FModeLineButton = button(new TOVTPopupMenuButton(this), "BrushModeLineButton", 17);
  FModeMirrorButton = button(new TOVTPopupMenuButton(this), "BrushModeMirrorButton", 19);
  separator("BrushModeSeparator");

  // Holds the controls that vary with the brush variant, so UpdateControls can disable them or
  // suspend their painting as one unit without touching the rest of the row.
  FBrushControlsLayout = new QWidget(this);
  FBrushControlsLayout->setObjectName(QStringLiteral("BrushControlsLayout"));
  FBrushControlsLayout->setFixedHeight(FrameSize.height());
  row->addWidget(FBrushControlsLayout, 1);
  // Creates one group per table entry: label, edit, any preset boxes, then separator. Qt keeps
  // children in creation order, so the order of these steps is also the order of the container's
  // children.
  for (const TValueField& field : ValueFields) {
    const QString prefix = QString::fromLatin1(field.Prefix);
    auto* label = new TOVTLabel(_(QString::fromLatin1(field.Caption)), FBrushControlsLayout);
    label->setObjectName(prefix + QStringLiteral("Label"));
    label->SetAutoWidth(true);
    FBrushControlsArrangement->SetMargins(label, LabelMargin, LabelMargin);
    auto* edit = new TOVTComboTrackBar(FBrushControlsLayout);
    edit->setObjectName(prefix + QStringLiteral("Edit"));
    edit->SetValueType(TOVTComboTrackBar::TValueType::Integer);
    edit->SetRange(field.Minimum, field.Maximum);
    edit->setFixedSize(EditWidth, 22);
    // A number pad on touch screens.
    edit->Edit()->setInputMethodHints(Qt::ImhDigitsOnly);
    // The outer QHBoxLayout does not reach inside this container, so the vertical centring is
    // computed by hand.
    edit->move(0, (FrameSize.height() - 22) / 2);
    label->SetScrubControl(edit);
    // An edit's index here equals its index in ValueFields. BindValueControls, UpdateControls and
    // the stepping shortcuts all pair the two by position.
    FValueEdits.push_back(edit);
    // The boxes of a group stand between its edit and its separator.
    if (prefix == QStringLiteral("BrushSize")) {
      FCapturedBox = new TOVTPresetComboBox(FBrushControlsLayout);
      FCapturedBox->setObjectName(QStringLiteral("BrushCapturedBox"));
      FImagestampBox = new TOVTPresetComboBox(FBrushControlsLayout);
      FImagestampBox->setObjectName(QStringLiteral("BrushImagestampBox"));
    } else if (prefix == QStringLiteral("BrushGrain")) {
      FTextureBox = new TOVTTextureComboBox(FBrushControlsLayout);
      FTextureBox->setObjectName(QStringLiteral("BrushTextureBox"));
    } else if (prefix == QStringLiteral("BrushBleed")) {
      // The gradient box gets its own separator because its rule can hold when the bleed rule does
      // not. The bleed separator has to be created before the box, and the continue keeps the
      // shared call below from adding a second one.
      AddSeparator(prefix);
      FGradientBox = new TOVTPresetComboBox(FBrushControlsLayout);
      FGradientBox->setObjectName(QStringLiteral("BrushGradientBox"));
      AddSeparator(QStringLiteral("BrushGradient"));
      continue;
    }
    AddSeparator(prefix);
  }
  // Runs after the loop because the boxes are created in its BrushSize, BrushGrain and BrushBleed
  // steps; removing one of those table entries would leave a box uncreated. The cast gives the
  // braced list a single element type.
  for (TOVTPresetComboBox* box : {FCapturedBox, FImagestampBox, static_cast<TOVTPresetComboBox*>(FTextureBox),
                                  FGradientBox}) {
    box->setFixedSize(43, 22);
    box->move(0, (FrameSize.height() - 22) / 2);
    box->SetStyle(TOVTPresetViewStyle::List);
    TOVTPresetComboBoxButtonInfo buttons;
    buttons.Visible = TOVTPresetComboBoxButtons{TOVTPresetComboBoxButton::Menu};
    buttons.Images = std::make_shared<const TOVTImageList>(FImages);
    buttons.SetIndex(TOVTPresetComboBoxButton::Menu, 16);
    box->SetButtons(buttons);
    FBrushControlsArrangement->SetMargins(box, 2, 2);
  }

  // Sits in the outer row and not in FBrushControlsLayout, so it is not disabled along with the
  // variant's controls. It starts disabled and waits for a message that names an active document.
  FCloneSourceButton = button(new TOVTPopupMenuButton(this), "BrushCloneSourceButton", 60);
  FCloneSourceButton->setEnabled(false);
  row->addSpacing(int(SeparatorMargin));
}

// Needs the container and the arrangement to exist already. The name is built from the group's
// prefix, so the separator is hidden and shown with its group.
void TBrushToolOptionsFrame::AddSeparator(const QString& prefix) {
  auto* separator = new TOVTToolbarSeparator(FBrushControlsLayout);
  separator->setObjectName(prefix + QStringLiteral("Separator"));
  separator->setFixedSize(1, 24);
  separator->move(0, 3);
  FBrushControlsArrangement->SetMargins(separator, SeparatorMargin, SeparatorMargin);
}

void TBrushToolOptionsFrame::CreateMenus() {
  FModePopupMenu = new QMenu(this);
  FModePopupMenu->setObjectName(QStringLiteral("BrushModePopupMenu"));
  // A negative image index leaves the action without an icon, as "Mirror Off" does.
  const auto item = [this](QMenu* menu, const char* name, const QString& text, int image) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    if (image >= 0)
      action->setIcon(FImages.Icon(image));
    return action;
  };
  connect(item(FModePopupMenu, "BrushModeMenuFreehand", _(QStringLiteral("Freehand Line")), 17), &QAction::triggered,
          this, [this] {
            if (FControlsUpdateCount == 0)
              SetPaintMode(TBrushToolPaintMode::Freehand);
          });
  connect(item(FModePopupMenu, "BrushModeMenuLine", _(QStringLiteral("Straight Line")), 18), &QAction::triggered,
          this, [this] {
            if (FControlsUpdateCount == 0)
              SetPaintMode(TBrushToolPaintMode::Line);
          });
  FModeLineButton->SetPopupMenu(FModePopupMenu);

  FMirrorPopupMenu = new QMenu(this);
  FMirrorPopupMenu->setObjectName(QStringLiteral("BrushMirrorPopupMenu"));
  // Kept in a variable because the aboutToShow handler below switches it on and off each time the
  // menu opens.
  QAction* off = item(FMirrorPopupMenu, "BrushMirrorOff", _(QStringLiteral("Mirror Off")), -1);
  FMirrorPopupMenu->addSeparator();
  // Building this array also fills the menu: braced initializers run from left to right, so the
  // items appear in the order listed. That order is not the order of the mode values, so each
  // action carries its own mode.
  const struct {
    QAction* Action;
    TBrushToolMirrorMode Mode;
  } mirrors[] = {
      {off, TBrushToolMirrorMode::Off},
      {item(FMirrorPopupMenu, "BrushMirrorVertical", _(QStringLiteral("Vertical")), 20), TBrushToolMirrorMode::Vertical},
      {item(FMirrorPopupMenu, "BrushMirrorHorizontal", _(QStringLiteral("Horizontal")), 21),
       TBrushToolMirrorMode::Horizontal},
      {item(FMirrorPopupMenu, "BrushMirrorDualAxis", _(QStringLiteral("Dual Axis")), 22), TBrushToolMirrorMode::DualAxis},
  };
  // The mode is captured by value because the array is gone once this method returns.
  for (const auto& mirror : mirrors)
    connect(mirror.Action, &QAction::triggered, this, [this, mode = mirror.Mode] {
      if (FControlsUpdateCount == 0)
        SetMirrorMode(mode);
    });
  // "Mirror Off" only while mirroring.
  connect(FMirrorPopupMenu, &QMenu::aboutToShow, this, [this, off] {
    // The tool is asked at each opening, so the item needs no message to stay current. Without a
    // brush tool it is disabled.
    const auto tool = FToolsHelper->GetTool<IBrushTool>();
    off->setEnabled(tool && tool->GetMirrorMode() != TBrushToolMirrorMode::Off);
  });
  FModeMirrorButton->SetPopupMenu(FMirrorPopupMenu);

  // Stays empty until it is opened; FillCloneSourceMenu then lists the documents as they are at
  // that moment.
  FCloneSourcePopupMenu = new QMenu(this);
  FCloneSourcePopupMenu->setObjectName(QStringLiteral("BrushCloneSourcePopupMenu"));
  connect(FCloneSourcePopupMenu, &QMenu::aboutToShow, this, [this] { FillCloneSourceMenu(); });
  FCloneSourceButton->SetPopupMenu(FCloneSourcePopupMenu);
}

void TBrushToolOptionsFrame::BindValueControls() {
  for (size_t i = 0; i < std::size(ValueFields); ++i) {
    TOVTComboTrackBar* edit = FValueEdits[i];
    const TValueField& field = ValueFields[i];
    // The captured reference points into the static ValueFields table, so it remains valid for as
    // long as the connection lives.
    connect(edit, &TOVTComboTrackBar::valueChanged, this, [this, &field](double value) {
      if (FControlsUpdateCount != 0)
        return;
      const int rounded = RoundToInt32(value);
      // The lambda changes one field of the settings it is given and leaves the others alone.
      // Entering 42 in the opacity edit, for example, runs Opacity_Opacity = uint8_t(42).
      FBrushSettingsHelper->UpdateSettings(FControlsUpdateCount, [&field, rounded](TPaintCoreBrushSettings& settings) {
        field.Write(settings, rounded);
      });
    });
  }
}

void TBrushToolOptionsFrame::BindPresetBoxes(const TPresetBoxServices& services,
                                             const std::shared_ptr<IPresetPreviewGenerator>& generator) {
  // The four calls differ in library, manager selector, preview getter and log text. A library may
  // be null here, when the constructor found no such service.
  BindPresetBox(*FCapturedBox, FCapturedLibrary,
                {TPresetManagerSelector::Captured, &IPresetPreview::GetCapturedPreview,
                 [](int32_t index) { TBrushToolOptionsFrameLog::Error("Invalid create captured index %d", index); },
                 [](const QString& id) { TBrushToolOptionsFrameLog::Error("Invalid update captured %s", id); }},
                services, FControlsUpdateCount, FPresetPreviewSettings);
  BindPresetBox(*FImagestampBox, FImagestampLibrary,
                {TPresetManagerSelector::Imagestamp, &IPresetPreview::GetImagestampPreview,
                 [](int32_t index) { TBrushToolOptionsFrameLog::Error("Invalid create imagestamp index %d", index); },
                 [](const QString& id) { TBrushToolOptionsFrameLog::Error("Invalid update imagestamp %s", id); }},
                services, FControlsUpdateCount, FPresetPreviewSettings);
  BindPresetBox(*FTextureBox, FPaperLibrary,
                {TPresetManagerSelector::Paper, &IPresetPreview::GetPaperPreview,
                 [](int32_t index) { TBrushToolOptionsFrameLog::Error("Invalid create texture index %d", index); },
                 [](const QString& id) { TBrushToolOptionsFrameLog::Error("Invalid update texture %s", id); }},
                services, FControlsUpdateCount, FPresetPreviewSettings);
  BindPresetBox(*FGradientBox, FGradientLibrary,
                {TPresetManagerSelector::Gradient, &IPresetPreview::GetGradientPreview,
                 [](int32_t index) { TBrushToolOptionsFrameLog::Error("Invalid create gradient index %d", index); },
                 [](const QString& id) { TBrushToolOptionsFrameLog::Error("Invalid update gradient %s", id); }},
                services, FControlsUpdateCount, FPresetPreviewSettings);
  // The texture box is bound twice: above as an ordinary preset box, and here for what it alone
  // needs, the preview generator and the button images. The generator may be null.
  BindTextureBox(*FTextureBox, FPaperLibrary, generator,
                 {[](const QString& id) { TBrushToolOptionsFrameLog::Error("Invalid get texture preview %s", id); },
                  [](const QString& id) { TBrushToolOptionsFrameLog::Error("Invalid update texture values %s", id); }},
                 FPresetPreviewSettings, std::make_shared<const TOVTImageList>(FImages));
}

// ============================================================================================
// Refresh
// ============================================================================================

void TBrushToolOptionsFrame::UpdateControls() {
  // Setting values below can make the edits emit valueChanged. With the counter raised their
  // handler returns at once, so showing a variant does not write it back.
  TUpdateGuard guard(FControlsUpdateCount);
  // Painting stays off until Rearrange is done, so half-updated groups are not drawn. An early
  // return added in between would leave the container frozen.
  FBrushControlsLayout->setUpdatesEnabled(false);
  TPaintCoreBrushSettings settings;
  TBrushVariantPresets presets;
  // The presets are read only when the settings could be read, and both must succeed for the
  // controls to be enabled.
  const bool read = FBrushSettingsHelper->GetSettings(settings) && FBrushSettingsHelper->GetPresets(presets);
  // Without an active variant the defaults show and nothing can be written.
  FBrushControlsLayout->setEnabled(read);

  // Method 5 counts only when the brush type has the Method feature, so a variant that holds the
  // number 5 without that feature does not bring up the clone button. A non-zero Color_Clone is
  // enough by itself.
  const bool cloneMethod = settings.General_BrushMethod == CloneMethod &&
                           FBrushTypeHelper->GetFeatures(settings.General_BrushType, -1, 0).Contains(F::Method);
  const bool clone = settings.Color_Clone != 0 || cloneMethod;
  FCloneSourceButton->setVisible(clone);
  // isHidden reports whether the label itself was hidden, while isVisible would also be false
  // whenever a parent is not on screen. The separator is kept while something stands beside it:
  // the mode label or the clone button.
  findChild<QWidget*>(QStringLiteral("BrushModeSeparator"))
      ->setVisible(!findChild<QWidget*>(QStringLiteral("BrushModeLabel"))->isHidden() || clone);

  for (size_t i = 0; i < std::size(ValueFields); ++i)
    FValueEdits[i]->SetValue(ValueFields[i].Read(settings));
  // The captured preset comes from the variant's own presets, while the other three boxes show the
  // active item of their library.
  FCapturedBox->SetSelected(FBrushSettingsHelper->GetCapturedID(presets));
  // A missing library gives a null QUuid, so the box is still set, to no particular item.
  const auto active = [](const auto& library) { return library ? library->GetActiveItem() : QUuid(); };
  FImagestampBox->SetSelected(active(FImagestampLibrary));
  FTextureBox->SetSelected(active(FPaperLibrary));
  FGradientBox->SetSelected(active(FGradientLibrary));

  // Visibility is settled for all groups before Rearrange runs, so the arrangement is made for the
  // groups now shown.
  const TPaintCoreFeatures features = FBrushTypeHelper->GetFeatures(settings);
  for (const TGroupRule& rule : GroupRules)
    TBrushSettingsHelper::SetControlsVisible(QString::fromLatin1(rule.Prefix), FBrushControlsLayout,
                                             rule.Shown(features, settings));
  FBrushControlsArrangement->Rearrange();
  FBrushControlsLayout->setUpdatesEnabled(true);
}

void TBrushToolOptionsFrame::UpdateMode() {
  // The mode is read back from the tool and not taken from a caller, so the image follows what the
  // tool holds. Without a tool the last image stays.
  TUpdateGuard guard(FControlsUpdateCount);
  if (const auto tool = FToolsHelper->GetTool<IBrushTool>())
    SetImage(*FModeLineButton, FImages, ModeImage(tool->GetPaintMode()));
}

// Holds the counter up while write runs, so control handlers triggered by the change return early.
// The inner block lowers it again before UpdateMode. With no brush tool, write is skipped.
void TBrushToolOptionsFrame::WriteTool(const std::function<void(IBrushTool&)>& write) {
  {
    TUpdateGuard guard(FControlsUpdateCount);
    if (const auto tool = FToolsHelper->GetTool<IBrushTool>())
      write(*tool);
  }
  UpdateMode();
}

void TBrushToolOptionsFrame::SetPaintMode(TBrushToolPaintMode mode) {
  WriteTool([mode](IBrushTool& tool) { tool.SetPaintMode(mode); });
}

void TBrushToolOptionsFrame::SetMirrorMode(TBrushToolMirrorMode mode) {
  WriteTool([mode](IBrushTool& tool) { tool.SetMirrorMode(mode); });
}

// Decides only whether the button can be clicked. Whether it is seen is decided separately in
// UpdateControls, from the variant's clone settings.
void TBrushToolOptionsFrame::UpdateCloneSourceButton(int32_t documentID) {
  TUpdateGuard guard(FControlsUpdateCount);
  FCloneSourceButton->setEnabled(documentID != NoDocumentID);
}

void TBrushToolOptionsFrame::FillCloneSourceMenu() {
  // Clearing deletes the actions the menu owns, and their connections with them, so repeated
  // openings do not pile up entries.
  FCloneSourcePopupMenu->clear();
  const auto tool = FToolsHelper->GetTool<IBrushTool>();
  // Without a tool the source is NoDocumentID, the same value that disables the clone button when
  // no document is active.
  const int32_t source = tool ? tool->GetCloneSource() : NoDocumentID;
  for (const std::shared_ptr<IDocument>& document : FDocuments->GetAll()) {
    const int32_t id = document->ID();
    // Shows the file name without its folders, so "art/sky.png" is listed as "sky.png". A document
    // without data is still listed, with an empty name.
    const QString name = document->Data() ? QFileInfo(document->Data()->FileName()).fileName() : QString();
    QAction* action = FCloneSourcePopupMenu->addAction(name);
    action->setData(id);
    action->setCheckable(true);
    action->setChecked(id == source);
    // Captures the ID and not the document, so the menu does not keep a document alive after it is
    // closed. The tool is looked up again on the click.
    connect(action, &QAction::triggered, this, [this, id] {
      TUpdateGuard guard(FControlsUpdateCount);
      if (const auto brush = FToolsHelper->GetTool<IBrushTool>())
        brush->SetCloneSource(id);
    });
  }
}

// ============================================================================================
// Shortcuts and messages
// ============================================================================================

bool TBrushToolOptionsFrame::CanHandleShortcut() const {
  // Shortcuts are refused while the controls are being updated or a tool is in use, so a key press
  // cannot change the brush in the middle of either.
  if (FControlsUpdateCount != 0 || FToolsHelper->ToolInUse())
    return false;
  const auto active = FToolsHelper->GetActiveTool<ITool>();
  return active && active->Name() == TToolName::Brush;
}

void TBrushToolOptionsFrame::KeyboardShortcutPressed(uint32_t id) {
  // The edit and the direction of each stepping shortcut.
  const struct {
    const char* Action;
    // Index into FValueEdits, and so into ValueFields: 0 is size, 1 opacity and 2 grain.
    // Reordering that table would point these shortcuts at other settings.
    size_t Field;
    int Step;
  } steps[] = {{"IncBrushSize", 0, 1},    {"DecBrushSize", 0, -1}, {"IncBrushOpacity", 1, 1},
               {"DecBrushOpacity", 1, -1}, {"IncBrushGrain", 2, 1}, {"DecBrushGrain", 2, -1}};
  for (const auto& step : steps) {
    if (id != CustomShortcutId(QString::fromLatin1(step.Action)))
      continue;
    // No guard is raised here, so SetValue goes through the same valueChanged handler as a user's
    // edit and the setting is written. With size 20, IncBrushSize gives 21. A hidden edit is left
    // alone, so grain shortcuts do nothing for a brush without Grain.
    TOVTComboTrackBar* edit = FValueEdits[step.Field];
    // The edit's range keeps the step within the setting's.
    if (CanHandleShortcut() && !edit->isHidden())
      edit->SetValue(edit->Value() + step.Step);
    // The shortcut has been recognised, so the search ends even when the step was refused.
    return;
  }
  if (id == CustomShortcutId(QStringLiteral("ToggleBrushLineMode"))) {
    if (!CanHandleShortcut())
      return;
    if (const auto tool = FToolsHelper->GetTool<IBrushTool>())
      SetPaintMode(ToggledPaintMode(tool->GetPaintMode()));
  } else if (id == CustomShortcutId(QStringLiteral("ToggleBrushMirrorPainting"))) {
    // This shortcut cycles through four modes instead of switching between two. From DualAxis,
    // value 3, the next is (3 + 1) % 4 = 0, which is Off.
    if (!CanHandleShortcut())
      return;
    if (const auto tool = FToolsHelper->GetTool<IBrushTool>())
      SetMirrorMode(NextMirrorMode(tool->GetMirrorMode()));
  }
}

void TBrushToolOptionsFrame::ResetPreviewColors() {
  FPresetPreviewSettings.SetDefaultColors();
  FPresetPreviewStrokeSettings.SetDefaultColors();
}

// Picks the branch by the message's dynamic type, and at most one runs. Most work on the controls
// goes through Synchronize; values it needs are copied into the lambda, not read through the
// message reference. The counters are tested inside the lambda, so what counts is their state when
// it runs.
void TBrushToolOptionsFrame::MessageListener(const TMessageBase& message) {
  if (const auto* task = dynamic_cast<const TStartupShutdownTaskExecutedMessage*>(&message)) {
    // The first fill of the controls happens here, not in the constructor. Other startup and
    // shutdown tasks are ignored.
    if (task->Value() == TStartupShutdownTask::SessionInit) {
      UpdateSelector();
      UpdateControls();
      UpdateMode();
    }
  } else if (dynamic_cast<const TBrushLibraryActiveChangedMessage*>(&message)) {
    // The two counters are checked separately: while only the selector is being updated, the value
    // controls still follow the newly active variant.
    Synchronize([this] {
      if (FSelectorUpdateCount == 0)
        UpdateSelector();
      if (FControlsUpdateCount == 0)
        UpdateControls();
    });
  } else if (const auto* category = dynamic_cast<const TBrushCategoryChangedMessage*>(&message)) {
    // ValueB tells what changed in the category. A rename is the one change that alters the text
    // shown here.
    if (TBrushCategoryChangedContent(category->ValueB()) == TBrushCategoryChangedContent::Name)
      Synchronize([this] {
        if (FControlsUpdateCount == 0)
          FBrushSelector->UpdateText();
      });
  } else if (const auto* variant = dynamic_cast<const TBrushVariantChangedMessage*>(&message)) {
    // A rename needs only the selector's text, while changed settings or presets need the full
    // refresh. A refresh that finds FControlsUpdateCount raised is dropped, not postponed.
    const auto content = TBrushVariantChangedContent(variant->ValueB());
    if (content == TBrushVariantChangedContent::Name) {
      Synchronize([this] {
        if (FControlsUpdateCount == 0)
          FBrushSelector->UpdateText();
      });
    } else if (content == TBrushVariantChangedContent::Settings || content == TBrushVariantChangedContent::Presets) {
      Synchronize([this] {
        if (FControlsUpdateCount == 0)
          UpdateControls();
      });
    } else if (content == TBrushVariantChangedContent::Delete) {
      // No counter is checked, because removing a deleted variant from the history touches no
      // control here.
      Synchronize([this, id = variant->ValueA()] {
        if (FBrushHistory)
          FBrushHistory->RemoveItem(id);
      });
    }
  } else if (dynamic_cast<const TCapturedLibraryActiveChangedMessage*>(&message) ||
             dynamic_cast<const TImagestampLibraryActiveChangedMessage*>(&message) ||
             dynamic_cast<const TPaperLibraryActiveChangedMessage*>(&message) ||
             dynamic_cast<const TGradientLibraryActiveChangedMessage*>(&message)) {
    // One refresh serves the four libraries, since UpdateControls re-reads every preset box
    // anyway.
    Synchronize([this] {
      if (FControlsUpdateCount == 0)
        UpdateControls();
    });
  } else if (const auto* popup = dynamic_cast<const TToolsShowPopupMessage*>(&message)) {
    if (popup->Value() == TToolName::Brush && FBrushPopup)
      FBrushPopup->Show();
  } else if (const auto* documents = dynamic_cast<const TDocumentsActiveChangedMessage*>(&message)) {
    // ValueB is the active document's ID, or NoDocumentID. The call is not gated by the counter,
    // since a dropped one would leave the button in its old state until the next document change.
    Synchronize([this, id = documents->ValueB()] { UpdateCloneSourceButton(id); });
  } else if (dynamic_cast<const TBrushToolCloneSourceInvalidMessage*>(&message)) {
    // Without a dialog service the message passes silently.
    Synchronize([this] {
      if (FDialogs)
        FDialogs->MessageBox(
            _(QStringLiteral(
                "Could not complete your request because the clone source and the current document are the same.")),
            TMsgDlgType::Error, TMsgDlgButtons{TMsgDlgBtn::OK});
    });
  } else if (const auto* shortcut = dynamic_cast<const TKeyboardShortcutPressed*>(&message)) {
    if (shortcut->ValueA() == TKeyboardShortcutKind::Custom)
      KeyboardShortcutPressed(shortcut->ValueB());
  } else if (const auto* reset = dynamic_cast<const TToolsResetMessage*>(&message)) {
    // A reset can change the tool's paint mode, so the button image is read again. Resets of other
    // tools are ignored.
    if (reset->Value() == TToolName::Brush)
      UpdateMode();
  } else if (const auto* entry = dynamic_cast<const TPreferencesEntryChangedMessage*>(&message)) {
    // The preview colours are set to their defaults again when the Style preference changes; other
    // preferences have no effect here.
    if (entry->Value() == TPreferencesEntry::Style)
      Synchronize([this] { ResetPreviewColors(); });
  }
}
