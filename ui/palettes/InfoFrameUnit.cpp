/*
 * Shows document size, colour, pointer position and selection size as text in labels that are
 * found by object name. Read-outs are pushed in through TInfoFrameAccess, which forwards them to
 * the living frame, while a change of active document comes as a message and refreshes size and
 * selection. Lengths pass through FormatValue, which needs FMeasurementUnit and FDocumentDpi
 * brought up to date first. Colours pass through InfoColorToDisplay, steered by FColorMode. The
 * session and the options dialog change FDisplayUnit and FColorMode, and FMeasurementUnit is
 * derived from the former.
 */
#include "ui/palettes/InfoFrameUnit.h"

#include "core/Core.TypesRegistry.h"
#include "core/Velmira.UnitConversion.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "document/Core.DocumentData.h"
#include "document/Velmira.DocumentColorPicker.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/palettes/InfoFrameOptionsFormUnit.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Both tables are indexed by the enum's value and their texts are written to the session. A
// changed order mixes up the settings, and a changed text makes saved ones unreadable.
constexpr std::array<const char*, 5> InfoDisplayUnitNames{"Default", "Pixel", "Inch", "Centimeter", "Millimeter"};
constexpr std::array<const char*, 3> InfoColorModeNames{"Auto", "Always8Bit", "Always16Bit"};

// The position of the matching name becomes the enum value, so "millimeter" in any case gives
// value 4. An unknown text gives nullopt, which lets the caller keep its setting.
template <class TValue, std::size_t N>
std::optional<TValue> InfoValueNamed(const std::array<const char*, N>& names, const QString& text) {
  for (std::size_t i = 0; i < N; ++i)
    if (text.compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0)
      return TValue(i);
  return std::nullopt;
}

// One block: its glyph and a grid of captions and value labels, each row 16 high.
QWidget* InfoBlock(QWidget* parent, const char* glyph, int image, const TOVTImageList& images,
                   std::initializer_list<std::pair<const char*, const char*>> rows, const char* prefix,
                   const std::function<QString(const QString&)>& translate) {
  auto* block = new QWidget(parent);
  auto* layout = new QHBoxLayout(block);
  layout->setContentsMargins(4, 2, 4, 2);
  auto* glyphLabel = new QLabel(block);
  glyphLabel->setObjectName(QString::fromLatin1(glyph));
  glyphLabel->setFixedWidth(14);
  glyphLabel->setAlignment(Qt::AlignTop);
  const QIcon icon = images.Icon(image);
  // Without a picture the label stays empty but keeps its width of 14, so the grids still line up.
  if (!icon.isNull())
    glyphLabel->setPixmap(icon.pixmap(14, 14));
  layout->addWidget(glyphLabel);
  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(0);
  grid->setColumnMinimumWidth(0, 35);
  // One counter runs through captions and values alike, so captions get odd numbers and values
  // even ones: with the prefix "SizeLabel", "W:" is SizeLabel1, its value SizeLabel2, and the dpi
  // value SizeLabel6. SetLabels' callers depend on these names, so a row added in the middle
  // renumbers those after it.
  int row = 0, number = 1;
  for (const auto& [caption, unused] : rows) {
    (void)unused;
    auto* captionLabel = new TOVTLabel(translate(QString::fromLatin1(caption)), block);
    captionLabel->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(number++));
    captionLabel->setFixedHeight(16);
    auto* valueLabel = new TOVTLabel(QString(), block);
    valueLabel->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(number++));
    valueLabel->setFixedHeight(16);
    grid->addWidget(captionLabel, row, 0);
    grid->addWidget(valueLabel, row++, 1);
  }
  // The empty row below the last one takes the spare height, which keeps the 16-high rows together
  // at the top.
  grid->setRowStretch(row, 1);
  layout->addLayout(grid, 1);
  return block;
}

QFrame* InfoSeparator(QWidget* parent, const char* name, QFrame::Shape shape) {
  auto* line = new QFrame(parent);
  line->setObjectName(QString::fromLatin1(name));
  line->setFrameShape(shape);
  return line;
}

} // namespace

// Returns the channels in the order blue, green, red, alpha. Auto keeps the depth of the colour
// itself; Always8Bit changes only RGB16 colours and Always16Bit only RGB8 ones, through the
// conversion tables.
std::array<uint16_t, 4> InfoColorToDisplay(const TDocumentColorPickerColor& color, TInfoFrameColorMode mode) {
  if (color.Mode == TZTKColorMode::RGB16) {
    const TColorRGBA16 c = color.ToColorRGBA16();
    if (mode == TInfoFrameColorMode::Always8Bit)
      return {Channel16To8[c.B], Channel16To8[c.G], Channel16To8[c.R], Channel16To8[c.A]};
    return {c.B, c.G, c.R, c.A};
  }
  // Other colour modes give all zeros, and as alpha is then 0 too, ShowColor leaves the labels
  // blank instead of showing black.
  if (color.Mode != TZTKColorMode::RGB8)
    return {0, 0, 0, 0};
  const TColorRGBA8 c = color.ToColorRGBA8();
  if (mode == TInfoFrameColorMode::Always16Bit)
    return {Channel8To16[c.B], Channel8To16[c.G], Channel8To16[c.R], Channel8To16[c.A]};
  return {c.B, c.G, c.R, c.A};
}

// ============================================================================================
// TInfoFrame - Creation
// ============================================================================================

TInfoFrame::TInfoFrame(TContainer& container, QWidget* parent)
    : TPaletteFrame(TOVTDockFrameStyle::Palette, QStringLiteral("info"), QStringLiteral("TInfoFrame"), container,
                    parent) {
  FDocuments = Inject<IDocuments>();
  FMessenger = Inject<IMessenger>();
  FPreferences = Find<IPreferences>();
  // This one may be null; MenuFrameOptionsClick then shows the dialog directly.
  FCommandFactory = Find<ICommandFactory>();
  CreateControls();
  TLiveFrame<TInfoFrame>::Set(this);
  // Needs FPreferences, from which the default unit is taken, and must come before any length is
  // formatted.
  UpdateMeasurementUnit();
  // The dialog sits behind a function object, so it can be replaced without touching
  // MenuFrameOptionsClick. A nullopt result means cancelled.
  OptionsDialog = [this](TInfoFrameDisplayUnit unit, TInfoFrameColorMode mode)
      -> std::optional<std::pair<TInfoFrameDisplayUnit, TInfoFrameColorMode>> {
    TInfoFrameOptionsForm form(window());
    form.SetDisplayUnit(unit);
    form.SetColorMode(mode);
    if (form.exec() != QDialog::Accepted)
      return std::nullopt;
    return std::pair{form.DisplayUnit(), form.ColorMode()};
  };
  // Comes last, as the listener works on the controls and settings prepared above.
  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) { MessageListener(message); },
                    {MessageClassOf<TDocumentsActiveChangedMessage>()});
}

TInfoFrame::~TInfoFrame() {
  // Leaving the live slot first keeps TInfoFrameAccess from reaching a frame that is being
  // destroyed. The listener captures this, so it must be unsubscribed before the members go.
  TLiveFrame<TInfoFrame>::Clear(this);
  UnsubscribeMessages(FMessageSubscriptions, *FMessenger);
  UnblockPalette();
}

void TInfoFrame::CreateControls() {
  setWindowTitle(_(QStringLiteral("Info")));
  resize(230, 99);
  // Minimum and maximum height are equal, so only the width can change, from 230 to 330. The two
  // halves take 56 and 42 of the 99, which leaves 1 for the line between them.
  setMinimumSize(230, 99);
  setMaximumSize(330, 99);
  const TOVTImageList images = Images(TPaletteImages::Info);
  const auto translate = [this](const QString& text) { return _(text); };
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  const auto half = [this, layout](const char* name, const char* leftName, QWidget* left, const char* separator,
                                   const char* rightName, QWidget* right, int height) {
    auto* holder = new QWidget(this);
    holder->setObjectName(QString::fromLatin1(name));
    holder->setFixedHeight(height);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    left->setObjectName(QString::fromLatin1(leftName));
    right->setObjectName(QString::fromLatin1(rightName));
    // Both blocks were created as children of the frame; the holder takes them over and destroys
    // them with itself.
    left->setParent(holder);
    right->setParent(holder);
    row->addWidget(left, 1);
    row->addWidget(InfoSeparator(holder, separator, QFrame::VLine));
    row->addWidget(right, 1);
    layout->addWidget(holder);
  };
  // Three rows of 16 and margins of 2 above and below need 52 of the 56; the lower half's two rows
  // need 36 of its 42.
  half("TopLayout", "TopLeftLayout",
       InfoBlock(this, "SizeGlyph", 0, images, {{"W:", ""}, {"H:", ""}, {"Dpi:", ""}}, "SizeLabel", translate),
       "TopSeparator", "TopRightLayout",
       InfoBlock(this, "ColorGlyph", 1, images, {{"R:", ""}, {"G:", ""}, {"B:", ""}}, "ColorLabel", translate), 56);
  layout->addWidget(InfoSeparator(this, "MiddleSeparator", QFrame::HLine));
  half("BottomLayout", "BottomLeftLayout",
       InfoBlock(this, "PositionGlyph", 2, images, {{"X:", ""}, {"Y:", ""}}, "PositionLabel", translate),
       "BottomSeparator", "BottomRightLayout",
       InfoBlock(this, "SelectionGlyph", 3, images, {{"W:", ""}, {"H:", ""}}, "SelectionLabel", translate), 42);
  layout->addStretch(1);

  TOVTPopupMenu* menu = CreatePopupMenu({});
  FMenuFrameOptions = menu->addAction(_(QStringLiteral("Palette Options...")));
  FMenuFrameOptions->setObjectName(QStringLiteral("MenuFrameOptions"));
  connect(FMenuFrameOptions, &QAction::triggered, this, &TInfoFrame::MenuFrameOptionsClick);
}

// Reads back the text on display by the label's object name; an unknown name gives an empty
// string.
QString TInfoFrame::Shown(const char* label) const {
  const auto* value = findChild<QLabel*>(QString::fromLatin1(label));
  return value ? value->text() : QString();
}

// Pairs labels and texts by position. Labels beyond the last text are cleared, so an empty list of
// texts blanks them all.
void TInfoFrame::SetLabels(std::initializer_list<const char*> labels, std::initializer_list<QString> texts) {
  auto text = texts.begin();
  for (const char* label : labels) {
    if (auto* value = findChild<QLabel*>(QString::fromLatin1(label)))
      value->setText(text != texts.end() ? *text : QString());
    // Advances even when the label was not found, so the following texts still reach their own
    // labels.
    if (text != texts.end())
      ++text;
  }
}

// ============================================================================================
// TInfoFrame - Document and settings
// ============================================================================================

void TInfoFrame::MessageListener(const TMessageBase& message) {
  // The id is copied into the lambda, which therefore does not depend on the message still
  // existing when it runs.
  if (const auto* active = dynamic_cast<const TDocumentsActiveChangedMessage*>(&message))
    Synchronize([this, id = active->ValueB()] { SetDocument(id); });
}

// The result is borrowed from the document, whose shared pointer is released on return; use it at
// once and do not keep it. It is null when no document is set, when the id is no longer known, or
// when the document has no data.
TDocumentData* TInfoFrame::Data() const {
  if (FDocumentID == -1)
    return nullptr;
  const std::shared_ptr<IDocument> document = FDocuments->Get(FDocumentID);
  return document ? document->Data() : nullptr;
}

void TInfoFrame::SetDocument(int32_t documentID) {
  if (documentID == FDocumentID)
    return;
  FDocumentID = documentID;
  const TDocumentData* data = Data();
  // Stored before the two refreshes below, because FormatValue converts with it.
  FDocumentDpi = data ? data->Dpi() : 0;
  UpdateSize();
  RefreshSelection();
}

void TInfoFrame::UpdateMeasurementUnit() {
  // Apart from Default, the display units must stand in the same order as TMeasurementUnit: Pixel
  // is 1 and Millimeter 4, so Millimeter becomes 4 - 1 = 3. Call this after each change of
  // FDisplayUnit, before formatting anything.
  FMeasurementUnit = FDisplayUnit == TInfoFrameDisplayUnit::Default
                         ? DefaultMeasurementUnit(FPreferences.get())
                         : TMeasurementUnit(int(FDisplayUnit) - int(TInfoFrameDisplayUnit::Pixel));
}

QString TInfoFrame::FormatValue(int32_t pixels) const {
  // Pixels are printed whole and need no dpi. Other units get at most two decimals without
  // trailing zeros: 450 pixels at 300 dpi in inches read as 1.5.
  if (FMeasurementUnit == TMeasurementUnit::Pixel)
    return QString::number(pixels);
  return FormatFloat(QStringLiteral("0.##"), PixelsToMeasurement(pixels, FDocumentDpi, FMeasurementUnit));
}

// A missing key or an unknown name leaves that setting as it was, and the result is still true;
// only a null map gives false.
bool TInfoFrame::LoadSession(const TSessionValues* values) {
  if (!values)
    return false;
  if (const auto unit = values->find(QStringLiteral("Info.DisplayUnit")); unit != values->end())
    if (const auto value = InfoValueNamed<TInfoFrameDisplayUnit>(InfoDisplayUnitNames, unit->second))
      FDisplayUnit = *value;
  if (const auto mode = values->find(QStringLiteral("Info.ColorMode")); mode != values->end())
    if (const auto value = InfoValueNamed<TInfoFrameColorMode>(InfoColorModeNames, mode->second))
      FColorMode = *value;
  // The unit has to be derived before UpdateSize formats the lengths with it.
  UpdateMeasurementUnit();
  UpdateSize();
  return true;
}

// Stores names, not numbers, from the tables that LoadSession searches. The enum values index
// those tables directly, so both must be in range.
bool TInfoFrame::SaveSession(TSessionValues* values) {
  if (!values)
    return false;
  (*values)[QStringLiteral("Info.DisplayUnit")] = QString::fromLatin1(InfoDisplayUnitNames[std::size_t(FDisplayUnit)]);
  (*values)[QStringLiteral("Info.ColorMode")] = QString::fromLatin1(InfoColorModeNames[std::size_t(FColorMode)]);
  return true;
}

void TInfoFrame::MenuFrameOptionsClick() {
  const auto show = [this] {
    // An empty OptionsDialog counts as cancelled, and a cancelled dialog changes neither setting.
    const auto chosen = OptionsDialog ? OptionsDialog(FDisplayUnit, FColorMode) : std::nullopt;
    if (!chosen)
      return;
    FDisplayUnit = chosen->first;
    FColorMode = chosen->second;
    UpdateMeasurementUnit();
    UpdateSize();
  };
  // With a command factory the dialog runs through it, otherwise at once; the work is the same
  // lambda either way.
  if (FCommandFactory)
    FCommandFactory->Execute(false, show);
  else
    show();
}

// ============================================================================================
// TInfoFrame - Read-outs
// ============================================================================================

void TInfoFrame::UpdatePosition(bool show, int32_t x, int32_t y) {
  // The coordinates are shown only with a document set, since their conversion uses its dpi;
  // otherwise both labels go blank.
  if (show && FDocumentID != -1)
    SetLabels({"PositionLabel2", "PositionLabel4"}, {FormatValue(x), FormatValue(y)});
  else
    SetLabels({"PositionLabel2", "PositionLabel4"}, {});
}

void TInfoFrame::UpdateSelection(bool show, int32_t width, int32_t height) {
  if (show && FDocumentID != -1)
    SetLabels({"SelectionLabel2", "SelectionLabel4"}, {FormatValue(width), FormatValue(height)});
  else
    SetLabels({"SelectionLabel2", "SelectionLabel4"}, {});
}

void TInfoFrame::UpdateSize() {
  // Width and height follow the chosen unit, while the dpi is always a plain number.
  if (const TDocumentData* data = Data())
    SetLabels({"SizeLabel2", "SizeLabel4", "SizeLabel6"},
              {FormatValue(data->Width()), FormatValue(data->Height()), QString::number(data->Dpi())});
  else
    SetLabels({"SizeLabel2", "SizeLabel4", "SizeLabel6"}, {});
}

void TInfoFrame::RefreshSelection() {
  if (TDocumentData* data = Data()) {
    // The mask's size is read only when a selection is present; otherwise UpdateSelection gets
    // zeros, which it ignores because show is false.
    const bool present = data->Selection().IsPresent();
    UpdateSelection(present, present ? data->Selection().Mask().Width() : 0,
                    present ? data->Selection().Mask().Height() : 0);
  } else {
    UpdateSelection(false, 0, 0);
  }
}

void TInfoFrame::UpdateColor(bool show, int32_t x, int32_t y) {
  // Hiding is treated like having no document: data is null and the labels are cleared.
  const TDocumentData* data = show ? Data() : nullptr;
  if (!data)
    return ShowColor(std::nullopt);
  // The colour is created in the document's own mode, which InfoColorToDisplay later uses to
  // choose the depth.
  TDocumentColorPickerColor color = TDocumentColorPickerColor::Create(data->Mode());
  PickDocumentColor(*data, x, y, color);
  ShowColor(color);
}

void TInfoFrame::UpdateColor(bool show, TColorRGB8 color) {
  // A given colour shows whether or not a document is open.
  if (!show)
    return ShowColor(std::nullopt);
  TDocumentColorPickerColor picked = TDocumentColorPickerColor::Create(TZTKColorMode::RGB8);
  // Alpha is set to 255 because ShowColor blanks a colour whose alpha is 0. Red 10, green 20, blue
  // 30 in Auto mode become the lanes 30, 20, 10, 255 and are shown as 10, 20, 30.
  picked.Assign(TColorRGBA8{color.B, color.G, color.R, 255});
  ShowColor(picked);
}

void TInfoFrame::ShowColor(const std::optional<TDocumentColorPickerColor>& color) {
  const std::array<uint16_t, 4> lanes = color ? InfoColorToDisplay(*color, FColorMode) : std::array<uint16_t, 4>{};
  // Alpha is tested after conversion, so a fully transparent pixel shows no numbers, just like no
  // colour at all.
  if (!color || lanes[3] == 0)
    return SetLabels({"ColorLabel2", "ColorLabel4", "ColorLabel6"}, {});
  // The lanes run from blue to red and the labels from red to blue, hence the falling indexes.
  SetLabels({"ColorLabel2", "ColorLabel4", "ColorLabel6"},
            {QString::number(lanes[2]), QString::number(lanes[1]), QString::number(lanes[0])});
}

// ============================================================================================
// TInfoFrameAccess
// ============================================================================================

void TInfoFrameAccess::UpdatePosition(bool show, int32_t x, int32_t y) {
  // This and the other forwarders drop the call when no info palette is alive.
  if (TInfoFrame* frame = TLiveFrame<TInfoFrame>::Get())
    frame->UpdatePosition(show, x, y);
}
void TInfoFrameAccess::UpdateColor(bool show, int32_t x, int32_t y) {
  if (TInfoFrame* frame = TLiveFrame<TInfoFrame>::Get())
    frame->UpdateColor(show, x, y);
}
void TInfoFrameAccess::UpdateColor(bool show, TColorRGB8 color) {
  if (TInfoFrame* frame = TLiveFrame<TInfoFrame>::Get())
    frame->UpdateColor(show, color);
}
void TInfoFrameAccess::UpdateSelection(bool show, int32_t width, int32_t height) {
  if (TInfoFrame* frame = TLiveFrame<TInfoFrame>::Get())
    frame->UpdateSelection(show, width, height);
}
void TInfoFrameAccess::UpdateSize() {
  if (TInfoFrame* frame = TLiveFrame<TInfoFrame>::Get())
    frame->UpdateSize();
}

void RegisterInfoFrameTypes() {
  // The first name is the same one that the constructor passes to TPaletteFrame; keep the two
  // equal.
  RegisterPaletteFrame<TInfoFrame>(QStringLiteral("TInfoFrame"), QStringLiteral("TInfoFrameBlockablePalette"));
  TTypesRegistry::Add<IInfoFrame, TInfoFrameAccess>();
}
