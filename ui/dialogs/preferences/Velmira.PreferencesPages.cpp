/*
 * Builds the pages for general, interface, painting, tools, update and advanced preferences, and
 * ties their controls to preference entries. Each constructor creates the controls first and binds
 * them afterwards, because the bindings use the control pointers. BindCheck and BindChoice cover a
 * control with an entry of its own; Bind takes a pair of functions, one from entries to controls
 * and one back, where several controls share an entry or several entries share a control.
 * UpdateStates enables the controls that depend on a check box, and RestartOnChange marks those
 * whose change needs a restart.
 */
#include "ui/dialogs/preferences/Velmira.PreferencesPages.h"

#include "core/Velmira.UpdaterBuild.h"
#include "core/contracts/Velmira.Interfaces.ProductUpdater.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.Styles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace {

// The entries that ResetWarningsBtnClick sets back to true; a new warning has to be added here to
// be reset with the others. The size is written out and has to grow with the list: too many values
// do not compile, while too few leave the rest at the enumeration's zero value.
constexpr std::array<TPreferencesEntry, 8> WarningEntries{
    TPreferencesEntry::WarningLayerLocked,    TPreferencesEntry::WarningEmptyContent,
    TPreferencesEntry::WarningPurgeAll,       TPreferencesEntry::WarningRecovery,
    TPreferencesEntry::WarningNoneSelected,   TPreferencesEntry::WarningHiddenSelected,
    TPreferencesEntry::WarningSaveUnsupported, TPreferencesEntry::WarningOpenUnsupported};

} // namespace

// Compares the stored text exactly, including case: "Wintab" gives Wintab, but "wintab" gives
// AutoDetect, as does a value that is not text. The names have to match those that the painting
// page binds to PenTabletBox.
TPenTabletActiveDevice ValueAsPenTabletActiveDevice(const TVariantValue& value) {
  static const std::array<std::pair<const char*, TPenTabletActiveDevice>, 4> names{
      {{"AutoDetect", TPenTabletActiveDevice::AutoDetect},
       {"Wintab", TPenTabletActiveDevice::Wintab},
       {"WindowsInk", TPenTabletActiveDevice::WindowsInk},
       {"System", TPenTabletActiveDevice::System}}};
  if (value.IsText())
    for (const auto& [name, device] : names)
      if (value.AsText() == QLatin1String(name))
        return device;
  return TPenTabletActiveDevice::AutoDetect;
}

// TGeneralPreferencesFrame
// ====

TGeneralPreferencesFrame::TGeneralPreferencesFrame(const TPreferencesServices& services)
    : TPreferencesPage(services, QStringLiteral("GeneralPreferencesFrame"), "General") {
  WindowClickBox = Named(AddCombo("Main window click:", {"New document", "Open document", "No function"}, 0),
                         "WindowClickBox");
  QualityBox = Named(AddCombo("Document interpolation:",
                              {"Nearest neighbor", "Linear", "Linear smoother", "Linear sharper"}, 1),
                     "QualityBox");
  SavePalettesBox = Named(AddCheck("Save palette locations", 0, 0), "SavePalettesBox");
  ExportClipboardBox = Named(AddCheck("Export clipboard", 1, 0), "ExportClipboardBox");
  ScaleNewBox = Named(AddCheck("Scale new documents", 0, 1), "ScaleNewBox");
  OverscrollBox = Named(AddCheck("Overscroll", 1, 1), "OverscrollBox");
  ResetWarningsBtn = Named(new QPushButton(_("Reset all warning dialogs"), this), "ResetWarningsBtn");
  FChecks->addWidget(ResetWarningsBtn, 2, 0);

  // The names follow the order of the captions in the box: "New document" is NewDocument, and "No
  // function" is None. Reordering one list means reordering the other.
  BindChoice(WindowClickBox, TPreferencesEntry::WindowClick, TPreferencesChoice::InOrder({"NewDocument", "OpenDocument", "None"}));
  // The first list has one name for each item, the second gives the item for each accepted name.
  // Six names share four items: Cosine and Mitchell both select item 0, "Nearest neighbor", while
  // Lanczos selects item 3.
  BindChoice(QualityBox, TPreferencesEntry::ResampleQuality,
             {{"Nearest", "Linear", "Spline", "Lanczos"},
              {{"Nearest", 0}, {"Cosine", 0}, {"Mitchell", 0}, {"Linear", 1}, {"Spline", 2}, {"Lanczos", 3}}});
  BindCheck(SavePalettesBox, TPreferencesEntry::SavePalettesLayout);
  BindCheck(ExportClipboardBox, TPreferencesEntry::ExportClipboard);
  BindCheck(ScaleNewBox, TPreferencesEntry::ScaleNewDocuments);
  BindCheck(OverscrollBox, TPreferencesEntry::Overscroll);
  RestartOnChange(OverscrollBox);
  connect(ResetWarningsBtn, &QPushButton::clicked, this, [this] { ResetWarningsBtnClick(); });
}

// Does nothing while FUpdateCount is nonzero. The TUpdating lives until the end of the method, so
// it spans the message box as well as the writes. Any answer other than OK leaves the entries as
// they are.
void TGeneralPreferencesFrame::ResetWarningsBtnClick() {
  if (FUpdateCount != 0)
    return;
  TUpdating updating(*this);
  const int answer = Services().Dialogs->MessageBox(
      _("All warnings, which were hidden by the \"Do not show again\" option, will be shown again."),
      TMsgDlgType::Information, TMsgDlgButtons{TMsgDlgBtn::OK, TMsgDlgBtn::Cancel});
  // At once, and not undone by Cancel: the user asked for it in a box of its own.
  if (answer == ICommandDialogForm::ModalResultOk)
    for (TPreferencesEntry entry : WarningEntries)
      Store(entry, true);
}

// TInterfacePreferencesFrame
// ====

TInterfacePreferencesFrame::TInterfacePreferencesFrame(const TPreferencesServices& services)
    : TPreferencesPage(services, QStringLiteral("InterfacePreferencesFrame"), "Interface") {
  ColorThemeBox = Named(AddCombo("Color theme:", {"Light", "Dark"}, 0), "ColorThemeBox");
  QuickInfoPosBox = Named(
      AddCombo("On-canvas information position:", {"Top left", "Top right", "Bottom left", "Bottom right"}, 1),
      "QuickInfoPosBox");
  QuickInfoBox = Named(AddCheck("Show on-canvas information", 0, 0), "QuickInfoBox");
  FilterFullPreviewBox = Named(AddCheck("Show filter full preview", 1, 0), "FilterFullPreviewBox");
  FontPreviewBox = Named(AddCheck("Show font preview", 0, 1), "FontPreviewBox");
  TouchGesturesBox = Named(AddCheck("Use touch gestures", 1, 1), "TouchGesturesBox");

  // Five accepted names share the two items: SystemDefault and Light select "Light", the other
  // three select "Dark".
  BindChoice(ColorThemeBox, TPreferencesEntry::Style,
             {{"Light", "Dark"},
              {{"SystemDefault", 0}, {"Light", 0}, {"Dark", 1}, {"LightDark", 1}, {"DarkLight", 1}}});
  BindCheck(FilterFullPreviewBox, TPreferencesEntry::FilterFullPreview);
  BindCheck(TouchGesturesBox, TPreferencesEntry::TouchGestures);
  // Has to follow the item order of QuickInfoPosBox, as both functions below convert between
  // position and index. Being static, it can be used in them without a capture and outlives the
  // constructor.
  static const std::array<const char*, 4> positions{"TopLeft", "TopRight", "BottomLeft", "BottomRight"};
  // One entry holds the state of both controls. "BottomLeft" checks the box and selects item 2;
  // "None", an unknown name or a value that is not text clears the box and selects item 0. The
  // position is therefore not kept in the entry while the information is switched off.
  Bind(
      [this] {
        const TVariantValue value = Value(TPreferencesEntry::QuickInfo);
        const auto found = std::find_if(positions.begin(), positions.end(), [&](const char* name) {
          return value.IsText() && value.AsText() == QLatin1String(name);
        });
        QuickInfoBox->setChecked(found != positions.end());
        QuickInfoPosBox->setCurrentIndex(found != positions.end() ? int(found - positions.begin()) : 0);
      },
      [this] {
        // A box without a selection has index -1, which becomes 0 here and keeps the array access
        // in range.
        const int item = std::clamp(QuickInfoPosBox->currentIndex(), 0, 3);
        Store(TPreferencesEntry::QuickInfo,
              QString::fromLatin1(QuickInfoBox->isChecked() ? positions[size_t(item)] : "None"));
      });
  BindCheck(FontPreviewBox, TPreferencesEntry::FontPreview);
  RestartOnChange(FontPreviewBox);
  connect(QuickInfoBox, &QCheckBox::toggled, this, [this] { UpdateStates(); });
}

void TInterfacePreferencesFrame::UpdateStates() {
  const bool shown = QuickInfoBox->isChecked();
  // The caption is found by its object name, so the page needs a child label called "Label2". It
  // is greyed together with the box it describes.
  findChild<QLabel*>(QStringLiteral("Label2"))->setEnabled(shown);
  QuickInfoPosBox->setEnabled(shown);
}

// Switches the style only if the choice differs from the current one, so applying other changes
// sends no style message. Item 1 means Dark, anything else Light.
void TInterfacePreferencesFrame::Applied() {
  const TOVTFMXStyleType chosen =
      ColorThemeBox->currentIndex() == 1 ? TOVTFMXStyleType::Dark : TOVTFMXStyleType::Light;
  if (GetStyleType() == chosen)
    return;
  // Set before the message goes out, so that a receiver asking for the style type gets the new
  // one.
  SetStyleType(chosen);
  Services().Messenger->SendMessage(this, std::make_unique<TPreferencesEntryChangedMessage>(TPreferencesEntry::Style));
}

// TPaintingPreferencesFrame
// ====

TPaintingPreferencesFrame::TPaintingPreferencesFrame(const TPreferencesServices& services)
    : TPreferencesPage(services, QStringLiteral("PaintingPreferencesFrame"), "Painting") {
  CursorBox = Named(AddCombo("Cursor:", {"Arrow", "Single pixel", "Standard"}, 0), "CursorBox");
  // The check box takes the label's place in column 0, which is why the combo box of the same row
  // is added without a caption. The outline controls in row 2 are built the same way.
  SmoothBox = Named(new QCheckBox(_("Smooth points for:"), this), "SmoothBox");
  FGrid->addWidget(SmoothBox, 1, 0);
  SmoothForBox = Named(AddCombo(nullptr, {"Mouse only", "Mouse and tablet"}, 1), "SmoothForBox");
  ShowOutlineBox = Named(new QCheckBox(_("Show brush outline:"), this), "ShowOutlineBox");
  FGrid->addWidget(ShowOutlineBox, 2, 0);
  OutlineBox = Named(AddCombo(nullptr, {"Basic", "Precise"}, 2), "OutlineBox");
  PenTabletBox = Named(AddCombo("Pen Tablet interface:", {"Auto detect", "Wintab", "Windows Ink", "System"}, 3),
                       "PenTabletBox");
  IgnoreFirstBox = Named(AddCheck("Ignore first point", 0, 0), "IgnoreFirstBox");
  LegacyResizeBox = Named(AddCheck("Legacy brush resize control", 1, 0), "LegacyResizeBox");
  CloningSourceBox = Named(AddCheck("Indicate clone source while cloning", 0, 1), "CloningSourceBox");
  PaintingOutlineBox = Named(AddCheck("Show brush outline while painting", 1, 1), "PaintingOutlineBox");

  // The stored names differ from the captions: "Single pixel" is stored as Pixel and "Standard" as
  // Default.
  BindChoice(CursorBox, TPreferencesEntry::BrushCursor, TPreferencesChoice::InOrder({"Arrow", "Pixel", "Default"}));
  BindCheck(SmoothBox, TPreferencesEntry::BrushSmoothing);
  BindChoice(SmoothForBox, TPreferencesEntry::BrushSmoothingFor, TPreferencesChoice::InOrder({"MouseOnly", "MouseAndTablet"}));
  // Check box and combo box share one entry with three names. "Precise" checks the box and selects
  // item 1, "Basic" checks it and selects item 0, and anything else clears it and selects item 0.
  // On the way back a cleared check box wins over the combo box and gives "None".
  Bind(
      [this] {
        const TVariantValue value = Value(TPreferencesEntry::BrushOutlineStyle);
        const bool precise = value.IsText() && value.AsText() == QLatin1String("Precise");
        ShowOutlineBox->setChecked(precise || (value.IsText() && value.AsText() == QLatin1String("Basic")));
        OutlineBox->setCurrentIndex(precise ? 1 : 0);
      },
      [this] {
        Store(TPreferencesEntry::BrushOutlineStyle,
              QString::fromLatin1(!ShowOutlineBox->isChecked()       ? "None"
                                  : OutlineBox->currentIndex() == 1 ? "Precise"
                                                                     : "Basic"));
      });
  BindCheck(IgnoreFirstBox, TPreferencesEntry::BrushIgnoreFirst);
  BindCheck(CloningSourceBox, TPreferencesEntry::BrushCloneSource);
  BindCheck(LegacyResizeBox, TPreferencesEntry::BrushLegacyResize);
  BindCheck(PaintingOutlineBox, TPreferencesEntry::BrushOutlinePainting);
  // These names are also the ones ValueAsPenTabletActiveDevice reads; a name changed only here
  // would be read there as AutoDetect.
  BindChoice(PenTabletBox, TPreferencesEntry::PenTablet, TPreferencesChoice::InOrder({"AutoDetect", "Wintab", "WindowsInk", "System"}));
  RestartOnChange(PenTabletBox);
  connect(SmoothBox, &QCheckBox::toggled, this, [this] { UpdateStates(); });
  connect(ShowOutlineBox, &QCheckBox::toggled, this, [this] { UpdateStates(); });
}

// Each combo box is usable only while the check box in its row is checked. The constructor
// connects both check boxes to this method, so a click takes effect at once.
void TPaintingPreferencesFrame::UpdateStates() {
  SmoothForBox->setEnabled(SmoothBox->isChecked());
  OutlineBox->setEnabled(ShowOutlineBox->isChecked());
}

// TToolsPreferencesFrame
// ====

TToolsPreferencesFrame::TToolsPreferencesFrame(const TPreferencesServices& services)
    : TPreferencesPage(services, QStringLiteral("ToolsPreferencesFrame"), "Tools") {
  CursorBox = Named(AddCombo("Cursor:", {"Standard", "Single pixel"}, 0), "CursorBox");
  WheelZoomBox = Named(AddCheck("Zoom with scroll wheel", 0, 0), "WheelZoomBox");
  ThirdButtonBox = Named(AddCheck("Use 3rd mouse button", 1, 0), "ThirdButtonBox");
  InvertWheelBox = Named(AddCheck("Invert scroll wheel", 0, 1), "InvertWheelBox");
  TransformFrameBox = Named(AddCheck("Show transformation frame", 1, 1), "TransformFrameBox");
  // The order differs from the painting page's cursor box: Default is item 0 here and item 2
  // there.
  BindChoice(CursorBox, TPreferencesEntry::ToolCursor, TPreferencesChoice::InOrder({"Default", "Pixel"}));
  BindCheck(WheelZoomBox, TPreferencesEntry::MouseWheelZoom);
  BindCheck(ThirdButtonBox, TPreferencesEntry::UseThirdMouseButton);
  BindCheck(InvertWheelBox, TPreferencesEntry::MouseWheelInvert);
  BindCheck(TransformFrameBox, TPreferencesEntry::TransformationFrame);
}

// TUpdatePreferencesFrame
// ====

TUpdatePreferencesFrame::TUpdatePreferencesFrame(const TPreferencesServices& services)
    : TPreferencesPage(services, QStringLiteral("UpdatePreferencesFrame"), "Update") {
  AutoUpdateBox = Named(AddCheck("Automatically check for updates", 0, 0), "AutoUpdateBox");
  UpdateChannelBox = Named(AddCombo("Update type:", {}, 0), "UpdateChannelBox");
  // Indexed by channel number, so the captions have to stay in the order of the channels, and a
  // new channel needs a caption here.
  static const std::array<const char*, ProductUpdaterChannelCount> captions{
      "Regular update", "Pre-release update", "Beta update", "Nightly update"};
  // The channel number goes along as the item's data. The channel binding below finds and reads
  // items by this number and not by their row.
  for (int i = 0; i < ProductUpdaterChannelCount; ++i)
    UpdateChannelBox->addItem(_(captions[size_t(i)]), i);
  UpdateChannelBox->setCurrentIndex(0);
  // The daily check runs only with the user's consent, so the box shows both and a choice here
  // answers the first start's question too.
  Bind(
      [this] {
        // A value that is missing or not a boolean counts as off. With AutomaticUpdate on but
        // UpdateConsent off, the box is therefore shown unchecked.
        const auto on = [this](TPreferencesEntry entry) {
          const TVariantValue value = Value(entry);
          return value.IsBoolean() && value.AsBoolean();
        };
        AutoUpdateBox->setChecked(on(TPreferencesEntry::AutomaticUpdate) && on(TPreferencesEntry::UpdateConsent));
      },
      [this] {
        const bool checked = AutoUpdateBox->isChecked();
        // Both entries get the same value, so clearing the box withdraws the consent as well.
        // UpdateConsentAsked becomes true in either case, since a refusal is an answer too.
        Store(TPreferencesEntry::AutomaticUpdate, checked);
        Store(TPreferencesEntry::UpdateConsent, checked);
        Store(TPreferencesEntry::UpdateConsentAsked, true);
      });
  Bind(
      [this] {
        const TVariantValue value = Value(TPreferencesEntry::UpdateChannel);
        const auto channel = ProductUpdaterChannelFromName(value.IsText() ? value.AsText() : QString());
        // An unknown channel name gives -1, as does findData for a channel without an item. The
        // line below turns both into item 0.
        const int item = channel ? UpdateChannelBox->findData(int(*channel)) : -1;
        UpdateChannelBox->setCurrentIndex(std::max(item, 0));
      },
      [this] {
        // Without a selection the data is an invalid QVariant, whose toInt gives 0, and so the
        // first channel is stored.
        const int channel = UpdateChannelBox->currentData().toInt();
        Store(TPreferencesEntry::UpdateChannel, ProductUpdaterChannelName(TProductUpdaterChannel(channel)));
      });
  RestartOnChange(AutoUpdateBox);
  // A build without the updates keeps the page and its values, but offers nothing on it.
  if (!VelmiraWithUpdater)
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      control->hide();
}

// TAdvancedPreferencesFrame
// ====

TAdvancedPreferencesFrame::TAdvancedPreferencesFrame(const TPreferencesServices& services)
    : TPreferencesPage(services, QStringLiteral("AdvancedPreferencesFrame"), "Advanced") {
  FpsEdit = Named(AddTrack("Framerate limit:", 10, 120, 0), "FpsEdit");
  FGrid->addWidget(new QLabel(_("FPS"), this), 0, 2);
  LoggingBox = Named(AddCheck("Enable logging", 0, 0), "LoggingBox");
  SaveBackupBox = Named(AddCheck("Create backup before saving", 1, 0), "SaveBackupBox");
  ImportClipboardBox = Named(AddCheck("Import clipboard", 0, 1), "ImportClipboardBox");
  // One track bar stands for three separate limits; both functions below go through this list.
  static const std::array<TPreferencesEntry, 3> fpsEntries{TPreferencesEntry::BrushFps, TPreferencesEntry::MoveFps,
                                                           TPreferencesEntry::TransformationFps};
  Bind(
      [this] {
        // Serves as the mark for "no integer found", in which case the track bar keeps its value.
        // Otherwise the lowest limit is shown: 60, 30 and 120 give 30.
        int32_t smallest = std::numeric_limits<int32_t>::max();
        for (TPreferencesEntry entry : fpsEntries)
          if (const TVariantValue value = Value(entry); value.IsInteger())
            smallest = std::min(smallest, value.AsInteger());
        if (smallest != std::numeric_limits<int32_t>::max())
          FpsEdit->SetValue(smallest);
      },
      [this] {
        // Writes the same limit to all three entries, so limits that differed before become equal.
        // The track bar's value is rounded to a whole number first, so 59.6 is stored as 60.
        for (TPreferencesEntry entry : fpsEntries)
          Store(entry, int32_t(std::nearbyint(FpsEdit->Value())));
      });
  Bind(
      [this] {
        // The box is checked only if both entries are booleans and true. If just one is on, it
        // appears unchecked, and storing that state turns both off.
        const TVariantValue logging = Value(TPreferencesEntry::Logging);
        const TVariantValue verbose = Value(TPreferencesEntry::UpdateVerbose);
        LoggingBox->setChecked(logging.IsBoolean() && logging.AsBoolean() && verbose.IsBoolean() &&
                               verbose.AsBoolean());
      },
      [this] {
        Store(TPreferencesEntry::Logging, LoggingBox->isChecked());
        Store(TPreferencesEntry::UpdateVerbose, LoggingBox->isChecked());
      });
  BindCheck(ImportClipboardBox, TPreferencesEntry::ImportClipboard);
  BindCheck(SaveBackupBox, TPreferencesEntry::BackupBeforeSaving);
  // SaveBackupBox is left out here, so changing it does not ask for a restart.
  RestartOnChange(FpsEdit);
  RestartOnChange(LoggingBox);
  RestartOnChange(ImportClipboardBox);
}
