/*
 * Keeps the text palette and the text tool in step in both directions. An edit by the user goes
 * through Change, which hands it to the tool if there is one; the tool's messages come back
 * through MessageListener to UpdateControls, which reads the tool and rewrites the controls.
 * FUpdateCount links the two paths: while it is above zero, control signals are not passed on, so
 * code that rewrites the fonts, styles or numbers must hold a TUpdateGuard. The controls have to
 * exist before the subscription, because the listener writes to them.
 */
#include "ui/palettes/TextFrameUnit.h"

#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.FontsManager.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "core/contracts/Velmira.Interfaces.TextTool.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "document/Core.Layer.h"
#include "document/fonts/Core.FontEngine.DefaultFontName.h"
#include "engine/base/ZTK.Rounding.h"
#include "tools/Velmira.Tools.Lookup.h"
#include "tools/Velmira.Tools.Painting.Preferences.h"
#include "ui/controls/OVT.FMX.ColorPanel.h"
#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.FontComboBox.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/palettes/Velmira.Palettes.FrameAccess.h"

#include <QButtonGroup>
#include <QCollator>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using TStyle = TLayerFontStyle;

// The style box's items, in the order they are listed.
constexpr std::array<std::pair<TStyle, const char*>, 4> TextFrameStyleItems{{
    {TStyle::Regular, "Regular"}, {TStyle::Italic, "Italic"}, {TStyle::Bold, "Bold"}, {TStyle::BoldItalic, "Bold Italic"}}};

// The cast works only while both style enumerations give the same number to the same style; a
// change to one must be made in the other.
bool TextFontOffers(const TFontsManagerFont& font, TStyle style) {
  return font.Styles.Contains(TFontsManagerFontStyle(uint8_t(style)));
}

} // namespace

// ============================================================================================
// TTextFrame - Creation
// ============================================================================================

TTextFrame::TTextFrame(TContainer& container, QWidget* parent)
    : TPaletteFrame(TOVTDockFrameStyle::Palette, QStringLiteral("text"), QStringLiteral("TTextFrame"), container,
                    parent) {
  // The messenger is dereferenced without a test here and in the destructor. The services obtained
  // with Find are tested for null before each use, so the palette still opens without them.
  FMessenger = Inject<IMessenger>();
  FToolLookup = Find<TToolLookup>();
  FFontsManager = Find<IFontsManager>();
  FColorDialog = Find<IColorDialog>();
  FPreferences = Find<IPreferences>();
  CreateControls();
  TLiveFrame<TTextFrame>::Set(this);
  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) { MessageListener(message); },
                    {MessageClassOf<TStartupShutdownTaskExecutedMessage>(),
                     MessageClassOf<TTextToolSettingsChangedMessage>(), MessageClassOf<TToolsResetMessage>()});
  // InitControls must come before UpdateControls, which looks the tool's face up in the font list
  // that InitControls fills.
  InitControls();
  UpdateControls(true);
}

TTextFrame::~TTextFrame() {
  // The live pointer goes first, so the blockable adapter no longer finds a frame that is being
  // destroyed. The subscription must end here too, since its callback holds this.
  TLiveFrame<TTextFrame>::Clear(this);
  UnsubscribeMessages(FMessageSubscriptions, *FMessenger);
  UnblockPalette();
}

void TTextFrame::CreateControls() {
  setWindowTitle(_(QStringLiteral("Text")));
  resize(230, 145);
  setMinimumSize(230, 145);
  setMaximumSize(330, 145);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->setSpacing(2);

  FFontBox = new TOVTFontComboBox(this);
  FFontBox->setObjectName(QStringLiteral("FontBox"));
  FFontBox->setFixedHeight(22);
  FFontBox->setMaxVisibleItems(28);
  FFontBox->SetDropDownWidth(240);
  connect(FFontBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    // Clearing the box reports index -1, which names no face.
    if (index < 0)
      return;
    const QString face = FFontBox->itemText(index);
    Change([face](ITextTool& tool) { tool.SetFont(face); });
    // Change has released its guard by now, so after a user's pick the count is zero and the
    // styles are reread for the new face. During a refresh the count is higher, and UpdateControls
    // calls UpdateStyles itself.
    if (FUpdateCount == 0)
      UpdateStyles();
  });
  layout->addWidget(FFontBox);
  FStyleBox = new TOVTComboBox(this);
  FStyleBox->setObjectName(QStringLiteral("StyleBox"));
  connect(FStyleBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    const TStyle style = StyleOfIndex(index);
    Change([style](ITextTool& tool) { tool.SetFontStyle(style); });
  });
  layout->addWidget(FStyleBox);

  auto* cells = new QGridLayout;
  cells->setSpacing(0);
  // Wraps a control in a named holder widget, with a unit label after it when unit is not null,
  // and puts the holder into the grid.
  const auto cell = [this, cells](int row, int column, const char* name, QWidget* control, const char* unit) {
    auto* holder = new QWidget(this);
    holder->setObjectName(QString::fromLatin1(name));
    holder->setFixedHeight(24);
    auto* line = new QHBoxLayout(holder);
    line->setContentsMargins(0, 0, 0, 0);
    control->setParent(holder);
    line->addWidget(control);
    if (unit) {
      auto* label = new TOVTLabel(_(QString::fromLatin1(unit)), holder);
      line->addWidget(label);
    }
    line->addStretch(1);
    cells->addWidget(holder, row, column);
  };
  // Builds one integer edit. Its inner line edit carries the undo entry as a property, which is
  // how eventFilter tells the three edits apart.
  const auto number = [this](const char* name, double minimum, double maximum, double value,
                             TTextFrameUndoEntry entry) {
    auto* edit = new TOVTComboTrackBar(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setFixedSize(59, 20);
    edit->SetValueType(TOVTComboTrackBar::TValueType::Integer);
    edit->SetRange(minimum, maximum);
    edit->SetValue(value);
    edit->Edit()->installEventFilter(this);
    edit->Edit()->setProperty("undoEntry", int(entry));
    // Connected after SetRange and SetValue, so the starting value is not sent to the tool as a
    // change.
    connect(edit, &TOVTComboTrackBar::valueChanged, this,
            [this, entry](double changed) { NumberChanged(entry, changed); });
    return edit;
  };
  FSizeEdit = number("SizeEdit", 6, 500, 6, TTextFrameUndoEntry::Size);
  cell(0, 0, "SizeLayout", FSizeEdit, "px");
  FColorPanel = new TOVTColorPanel(this);
  FColorPanel->setObjectName(QStringLiteral("ColorPanel"));
  FColorPanel->setFixedSize(40, 20);
  FColorPanel->OnClick = [this](QWidget*) { ColorPanelClick(); };
  cell(0, 1, "ColorLayout", FColorPanel, nullptr);
  FTrackingEdit = number("TrackingEdit", -20, 500, 0, TTextFrameUndoEntry::Tracking);
  cell(1, 0, "TrackingLayout", FTrackingEdit, "px");
  FLeadingEdit = number("LeadingEdit", 0, 500, 100, TTextFrameUndoEntry::Leading);
  cell(1, 1, "LeadingLayout", FLeadingEdit, "%");
  layout->addLayout(cells);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(0);
  const TOVTImageList images = Images(TPaletteImages::Buttons);
  const auto button = [this, &images](const char* name, int image) {
    auto* speed = new TOVTTransparentSpeedButton(this);
    speed->setObjectName(QString::fromLatin1(name));
    speed->setFixedSize(22, 22);
    speed->setCheckable(true);
    SetButtonImage(*speed, images, image);
    return speed;
  };
  const std::array<std::pair<const char*, int>, 5> switches{
      {{"AntiAliasBtn", 62}, {"StrikeoutBtn", 63}, {"UnderlineBtn", 64}, {"KerningBtn", 65}, {"AllCapsBtn", 66}}};
  using TSetter = void (ITextTool::*)(bool);
  // Paired by index with switches above, and UpdateControls reads the tool's states in the same
  // order. A new switch has to take the same position in all three arrays and in FSwitches.
  const std::array<TSetter, 5> setters{&ITextTool::SetFontAntiAlias, &ITextTool::SetFontStrikeout,
                                       &ITextTool::SetFontUnderline, &ITextTool::SetFontKerning,
                                       &ITextTool::SetFontAllCaps};
  for (std::size_t i = 0; i < switches.size(); ++i) {
    FSwitches[i] = button(switches[i].first, switches[i].second);
    connect(FSwitches[i], &QAbstractButton::clicked, this, [this, setter = setters[i]](bool pressed) {
      Change([setter, pressed](ITextTool& tool) { (tool.*setter)(pressed); });
    });
    buttons->addWidget(FSwitches[i]);
  }
  buttons->addStretch(1);
  // The exclusive group keeps one alignment pressed at a time. The buttons react to clicked, which
  // setChecked does not emit, so UpdateControls can press them without calling the tool.
  auto* align = new QButtonGroup(this);
  align->setObjectName(QStringLiteral("textframealign"));
  const std::array<std::pair<const char*, int>, 3> aligns{
      {{"AlignLeftBtn", 53}, {"AlignCenterBtn", 54}, {"AlignRightBtn", 55}}};
  for (std::size_t i = 0; i < aligns.size(); ++i) {
    FAlignButtons[i] = button(aligns[i].first, aligns[i].second);
    align->addButton(FAlignButtons[i]);
    connect(FAlignButtons[i], &QAbstractButton::clicked, this, [this, i] {
      // The button's index is used as the alignment value, so the order of aligns must follow the
      // enumeration.
      Change([i](ITextTool& tool) { tool.SetTextAlignment(TLayerTextAlignment(i)); });
    });
    buttons->addWidget(FAlignButtons[i]);
  }
  FAlignButtons[0]->setChecked(true);
  layout->addLayout(buttons);
  layout->addStretch(1);

  TOVTPopupMenu* menu = CreatePopupMenu({});
  FMenuResetText = menu->addAction(_(QStringLiteral("Reset Text")));
  FMenuResetText->setObjectName(QStringLiteral("MenuResetText"));
  connect(FMenuResetText, &QAction::triggered, this, [this] { Change([](ITextTool& tool) { tool.ResetFont(); }); });
}

void TTextFrame::InitControls() {
  // Selecting the first face in FillFonts raises the font box's signal. Without this guard,
  // opening the palette would overwrite the tool's font with that face.
  TUpdateGuard guard(FUpdateCount);
  FFontBox->SetPreviewText(_(QStringLiteral("Sample")));
  FFontBox->SetShowPreview(FPreferences ? PreferenceBoolean(*FPreferences, TPreferencesEntry::FontPreview, true)
                                        : true);
  FillFonts();
}

void TTextFrame::FillFonts() {
  FFontBox->clear();
  QStringList faces;
  const int32_t count = FFontsManager ? FFontsManager->Count() : 0;
  faces.reserve(count);
  for (int32_t i = 0; i < count; ++i)
    faces.append(FFontsManager->GetFont(i).FaceName);
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseSensitive);
  // Sorting separates the box's index from the fonts manager's index, so faces are passed around
  // by name. Faces that compare equal keep the manager's order.
  std::stable_sort(faces.begin(), faces.end(),
                   [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
  FFontBox->addItems(faces);
  FFontBox->setEnabled(!faces.isEmpty());
  if (!faces.isEmpty())
    FFontBox->setCurrentIndex(0);
}

// ============================================================================================
// TTextFrame - Following the tool
// ============================================================================================

std::shared_ptr<ITextTool> TTextFrame::TextTool() const {
  // Looked up on each call and not kept; null when there is no lookup or it has no text tool, so
  // callers must test the result.
  return FToolLookup ? FToolLookup->GetTool<ITextTool>() : nullptr;
}

void TTextFrame::Change(const std::function<void(ITextTool&)>& change) {
  if (FUpdateCount > 0)
    return;
  // Held while the tool works, so a control signal raised in the meantime does not start a second
  // change. UpdateControls does not test the count and can still refresh the palette during that
  // time.
  TUpdateGuard guard(FUpdateCount);
  if (const std::shared_ptr<ITextTool> tool = TextTool())
    change(*tool);
}

void TTextFrame::NumberChanged(TTextFrameUndoEntry entry, double value) {
  // Returning before the undo entry is read matters: a value written by UpdateControls must not
  // use up the new step that is waiting for the user's next edit.
  if (FUpdateCount > 0)
    return;
  const int32_t rounded = RoundToInt32(value);
  // Focus in the size edit sets its entry, so going from 12 to 13 and then 14 calls
  // SetFontSize(13, false), which opens a step, and then SetFontSize(14, true), which joins it.
  const bool merge = FUndoNeeded.GetInverse(entry);
  Change([entry, rounded, merge](ITextTool& tool) {
    switch (entry) {
    case TTextFrameUndoEntry::Size:
      tool.SetFontSize(uint16_t(rounded), merge);
      break;
    case TTextFrameUndoEntry::Tracking:
      tool.SetFontTracking(int16_t(rounded), merge);
      break;
    case TTextFrameUndoEntry::Leading:
      tool.SetFontLeading(uint16_t(rounded), merge);
      break;
    }
  });
  FUndoNeeded.Reset(entry);
}

bool TTextFrame::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
    // Only the line edits made in CreateControls have this property; for other widgets the variant
    // is invalid. The event is always passed on to the base class, so focus handling is
    // unaffected.
    const QVariant entry = watched->property("undoEntry");
    if (entry.isValid())
      FUndoNeeded.Set(TTextFrameUndoEntry(entry.toInt()));
  }
  return TPaletteFrame::eventFilter(watched, event);
}

void TTextFrame::UpdateControls(bool validateFont) {
  const std::shared_ptr<ITextTool> tool = TextTool();
  // Without a tool the controls keep what they last showed.
  if (!tool)
    return;
  TUpdateGuard guard(FUpdateCount);
  const TLayerTextAlignment alignment = tool->GetTextAlignment();
  // Replaces a face that is not installed with the default font, in the tool itself. This has to
  // precede the lookup below, so that the box shows the replacement.
  if (validateFont && FFontsManager && FFontsManager->IndexOf(tool->GetFont()) < 0)
    tool->SetFont(DefaultFontName());
  // The match is exact, including case. An unknown face gives -1, which empties the selection and
  // disables the box.
  const int fontIndex = FFontBox->findText(tool->GetFont(), Qt::MatchExactly | Qt::MatchCaseSensitive);
  FFontBox->setCurrentIndex(fontIndex);
  FFontBox->setEnabled(fontIndex >= 0);
  UpdateStyles();
  FSizeEdit->SetValue(tool->GetFontSize());
  FTrackingEdit->SetValue(tool->GetFontTracking());
  FLeadingEdit->SetValue(tool->GetFontLeading());
  const TColorRGB8 color = tool->GetFontColor();
  FColorPanel->SetValue(qRgba(color.R, color.G, color.B, 255));
  const std::array<bool, 5> pressed{tool->GetFontAntiAlias(), tool->GetFontStrikeout(), tool->GetFontUnderline(),
                                    tool->GetFontKerning(), tool->GetFontAllCaps()};
  for (std::size_t i = 0; i < pressed.size(); ++i)
    FSwitches[i]->setChecked(pressed[i]);
  // Values 0 to 2 pick their own button; a larger one is held to the last, so 3 would press button
  // 2 and not index past the array.
  const std::size_t aligned = std::min<std::size_t>(std::size_t(alignment), FAlignButtons.size() - 1);
  FAlignButtons[aligned]->setChecked(true);
}

void TTextFrame::UpdateStyles() {
  // Clearing and refilling the box changes its current index several times. Without the guard,
  // each of those signals would set a style on the tool.
  TUpdateGuard guard(FUpdateCount);
  const std::shared_ptr<ITextTool> tool = TextTool();
  FStyleBox->clear();
  // A face that is not installed offers no style.
  if (!tool || !FFontsManager || FFontsManager->IndexOf(tool->GetFont()) < 0)
    return FStyleBox->setEnabled(false);
  const TFontsManagerFont font = FFontsManager->GetFont(tool->GetFont());
  for (const auto& [style, text] : TextFrameStyleItems)
    if (TextFontOffers(font, style))
      FStyleBox->addItem(_(QString::fromLatin1(text)), int(style));
  FStyleBox->setEnabled(FStyleBox->count() > 0);
  // If the face lacks the tool's style, the index is -1 and the box shows no selection, while the
  // tool keeps its style.
  FStyleBox->setCurrentIndex(IndexOfStyle(tool->GetFontStyle()));
}

// Compares item data and not positions, since the list holds only the styles the face offers. With
// Regular and Bold offered, Bold is at 1; with all four it is at 2.
int TTextFrame::IndexOfStyle(TLayerFontStyle style) const {
  for (int i = 0; i < FStyleBox->count(); ++i)
    if (FStyleBox->itemData(i).toInt() == int(style))
      return i;
  return -1;
}

// Inverts IndexOfStyle by trying each style. With Regular and Bold listed, index 1 fails for
// Regular, which is at 0, and matches Bold.
TLayerFontStyle TTextFrame::StyleOfIndex(int index) const {
  for (const TStyle style : {TStyle::Regular, TStyle::Bold, TStyle::Italic, TStyle::BoldItalic})
    if (IndexOfStyle(style) == index)
      return style;
  return TStyle::Regular;
}

void TTextFrame::ColorPanelClick() {
  if (FUpdateCount > 0 || !FColorDialog)
    return;
  const QRgb shown = FColorPanel->Value();
  TColorRGB8 color{uint8_t(qBlue(shown)), uint8_t(qGreen(shown)), uint8_t(qRed(shown))};
  // Cancelling leaves both the panel and the tool as they were.
  if (!FColorDialog->Show(_(QStringLiteral("Select text color:")), color))
    return;
  FColorPanel->SetValue(qRgba(color.R, color.G, color.B, 255));
  Change([color](ITextTool& tool) { tool.SetFontColor(color); });
}

// The font is validated only at session start, as in the constructor. Refreshes after a settings
// change or a reset of the text tool just read the tool, so following a notice does not alter its
// font.
void TTextFrame::MessageListener(const TMessageBase& message) {
  if (const auto* task = dynamic_cast<const TStartupShutdownTaskExecutedMessage*>(&message)) {
    if (task->Value() == TStartupShutdownTask::SessionInit)
      UpdateControls(true);
  } else if (dynamic_cast<const TTextToolSettingsChangedMessage*>(&message)) {
    Synchronize([this] { UpdateControls(false); });
  } else if (const auto* reset = dynamic_cast<const TToolsResetMessage*>(&message)) {
    if (reset->Value() == TToolName::Text)
      UpdateControls(false);
  }
}

void TTextFrame::BlockPalette(const TBlockExceptions& exceptions) {
  if (!BlockExceptionsContain(exceptions, QStringLiteral("Palette.Text")))
    TPaletteFrame::BlockPalette();
}

// ============================================================================================
// TTextFrameBlockablePalette
// ============================================================================================

void TTextFrameBlockablePalette::BlockPalette(const TBlockExceptions& exceptions) {
  // Without a living frame there is nothing to cover, and the call does nothing.
  if (TTextFrame* frame = TLiveFrame<TTextFrame>::Get())
    frame->BlockPalette(exceptions);
}

// Takes no exceptions, so it also reaches a palette that "Palette.Text" had left uncovered.
void TTextFrameBlockablePalette::UnblockPalette() {
  if (TTextFrame* frame = TLiveFrame<TTextFrame>::Get())
    frame->UnblockPalette();
}

void RegisterTextFrameTypes() {
  RegisterPaletteFrameClass<TTextFrame>(QStringLiteral("TTextFrame"));
  TTypesRegistry::Add<IBlockablePalette, TTextFrameBlockablePalette>(QStringLiteral("TTextFrameBlockablePalette"));
}
