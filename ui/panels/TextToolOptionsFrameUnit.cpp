/*
 * Builds the text tool's option row and popup menu and keeps both in step with ITextTool, which
 * holds the actual values. A change by the user goes from a control through WriteFrameSetting into
 * the tool; messages come back through MessageListener, which has UpdateControls read the tool
 * again. FUpdateCount is shared by both directions: while it is not zero, signals from the
 * controls come from a refresh and must not be written back. The style, alignment and
 * anti-aliasing menu items work through the row's controls, so each setting has a single path into
 * the tool. The style list depends on the font and is rebuilt whenever the font may have changed.
 */
#include "ui/panels/TextToolOptionsFrameUnit.h"

#include "core/Core.Logging.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.FontsManager.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Palettes.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "core/contracts/Velmira.Interfaces.TextTool.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.h"
#include "document/fonts/Core.FontEngine.DefaultFontName.h"
#include "engine/base/ZTK.Rounding.h"
#include "tools/Velmira.Tools.Lookup.h"
#include "tools/Velmira.Tools.Painting.Preferences.h"
#include "ui/controls/OVT.FMX.CheckBox.h"
#include "ui/controls/OVT.FMX.ColorPanel.h"
#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.FontComboBox.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/palettes/Velmira.Palettes.Images.h"
#include "ui/panels/ApplyCancelFrameUnit.Factory.h"
#include "ui/panels/OptionsFrameUnit.FrameKit.h"
#include "ui/panels/ToolOptionsFrameUnit.UndoSteps.h"

#include <QAction>
#include <QCollator>

#include <algorithm>

using TTextToolOptionsFrameLog = TLog<TTextToolOptionsFrame>;

namespace {

// Must agree with the alignment buttons, the menu's table of alignments and the size of
// FAlignItems.
constexpr int TextAlignmentCount = 3;
constexpr int TextPaletteImage = 68;

// The box's styles in the order they are listed, with their texts.
constexpr std::pair<TLayerFontStyle, const char*> ListedStyles[] = {{TLayerFontStyle::Regular, "Regular"},
                                                                    {TLayerFontStyle::Italic, "Italic"},
                                                                    {TLayerFontStyle::Bold, "Bold"},
                                                                    {TLayerFontStyle::BoldItalic, "Bold Italic"}};

// qRgb sets alpha to 255, so the swatch shows the colour without transparency.
QRgb OpaqueTextColor(TColorRGB8 color) { return qRgb(color.R, color.G, color.B); }

TColorRGB8 TextColorOf(QRgb color) { return {uint8_t(qBlue(color)), uint8_t(qGreen(color)), uint8_t(qRed(color))}; }

// The styles of the face, none when it is not installed.
TFontsManagerFontStyles StylesOf(IFontsManager* fonts, const QString& face) {
  // An unknown face gives the empty set, for which Offers is false for every style; the style box
  // then ends up empty and disabled.
  if (!fonts || fonts->IndexOf(face) < 0)
    return {};
  return fonts->GetFont(face).Styles;
}

bool Offers(TFontsManagerFontStyles styles, TLayerFontStyle style) {
  // The cast works by ordinal, so the two enumerations must number their styles alike.
  return styles.Contains(TFontsManagerFontStyle(uint8_t(style)));
}

} // namespace

TTextToolOptionsFrame::TTextToolOptionsFrame(TContainer& container, QWidget* parent)
    : TToolOptionsFrame(QStringLiteral("TTextToolOptionsFrame"), parent) {
  FMessenger = container.Resolve<IMessenger>();
  FToolsHelper = container.Resolve<TToolLookup>();
  // The services from here on are optional and tested for null where they are used; a missing one
  // disables or skips its part of the row, while the messenger and the tool lookup above are used
  // without such a test.
  FFontsManager = OptionalFrameService<IFontsManager>(container);
  FColorDialog = OptionalFrameService<IColorDialog>(container);
  FColors = OptionalFrameService<IColors>(container);
  FDocuments = OptionalFrameService<IDocuments>(container);
  FPalettes = OptionalFrameService<IPalettes>(container);
  FPreferences = OptionalFrameService<IPreferences>(container);
  FApplyCancelFrameFactory = OptionalFrameService<IApplyCancelFrameFactory>(container);
  FLocalization = OptionalFrameService<ILocalization>(container);
  const auto images = OptionalFrameService<IPaletteImages>(container);
  const TOVTImageList buttonImages = images ? images->Get(TPaletteImages::Buttons) : TOVTImageList();
  resize(FrameSize);

  TOptionsRow row(this);
  row.AddLabel(QStringLiteral("Label1"), _(QStringLiteral("Font:")));
  FFontBox = new TOVTFontComboBox(this);
  FFontBox->setObjectName(QStringLiteral("FontBox"));
  FFontBox->setFixedWidth(FontBoxWidth);
  FFontBox->SetDropDownWidth(FontDropDownWidth);
  FFontBox->setMaxVisibleItems(FontDropDownRows);
  row.AddWidget(FFontBox);
  row.Layout()->addSpacing(TOptionsRow::LabelMargin);
  FStyleBox = new TOVTComboBox(this);
  FStyleBox->setObjectName(QStringLiteral("StyleBox"));
  FStyleBox->setFixedWidth(StyleBoxWidth);
  row.AddWidget(FStyleBox);
  row.AddSeparator(QStringLiteral("Separator1"));
  auto* sizeLabel = row.AddLabel(QStringLiteral("Label2"), _(QStringLiteral("Size:")));
  FSizeEdit = row.AddEdit(QStringLiteral("SizeEdit"), 6, 500);
  sizeLabel->SetScrubControl(FSizeEdit);
  FSizeUndoSteps = new TEditUndoSteps(FSizeEdit);
  row.AddSeparator(QStringLiteral("Separator2"));
  FAntiAliasBox = row.AddCheckBox(QStringLiteral("AntiAliasBox"), _(QStringLiteral("Anti-aliased")));
  row.AddSeparator(QStringLiteral("Separator3"));
  FAlignButtons = std::make_unique<TSpeedButtonGroup>(
      this, row, buttonImages,
      std::initializer_list<std::pair<const char*, int>>{
          {"AlignLeftBtn", 53}, {"AlignCenterBtn", 54}, {"AlignRightBtn", 55}},
      [this](int alignment) {
        // The button's position is cast to the alignment, so the order of the buttons must follow
        // TLayerTextAlignment.
        WriteFrameSetting(FUpdateCount, [this, alignment] {
          if (const auto tool = FToolsHelper->GetTool<ITextTool>())
            tool->SetTextAlignment(TLayerTextAlignment(alignment));
        });
      });
  row.AddSeparator(QStringLiteral("Separator4"));
  row.AddLabel(QStringLiteral("Label3"), _(QStringLiteral("Color:")));
  FColorPanel = new TOVTColorPanel(this);
  FColorPanel->setObjectName(QStringLiteral("ColorPanel"));
  FColorPanel->setFixedSize(22, 22);
  FColorPanel->setEnabled(FColorDialog != nullptr);
  FColorPanel->OnClick = [this](QWidget*) { ColorPanelClick(); };
  row.AddWidget(FColorPanel);
  row.AddSeparator(QStringLiteral("Separator5"));
  FTextPaletteBtn = row.AddSpeedButton(QStringLiteral("TextPaletteBtn"), buttonImages, TextPaletteImage);
  FTextPaletteBtn->setCheckable(false);
  FTextPaletteBtn->setEnabled(FPalettes != nullptr);
  row.AddSeparator(QStringLiteral("Separator6"));
  // An empty host for the apply/cancel pair, which CreateMenu attaches; InitControls hides it
  // until an edit begins.
  FEditLayout = new QWidget(this);
  FEditLayout->setObjectName(QStringLiteral("EditLayout"));
  FEditLayout->setFixedHeight(FrameSize.height());
  row.AddWidget(FEditLayout);
  row.Finish();

  // Shared path of the row's edits into the tool. The tool is looked up at each change, and with
  // no text tool the change is dropped. The call is captured by value, so the handlers below can
  // keep copies of this lambda after the constructor has returned.
  const auto write = [this](auto call) {
    WriteFrameSetting(FUpdateCount, [this, call] {
      if (const auto tool = FToolsHelper->GetTool<ITextTool>())
        call(*tool);
    });
  };
  connect(FFontBox, &QComboBox::currentIndexChanged, this, [this, write](int index) {
    // The count is tested here as well, because ApplyStyleRule must not run from a refresh either;
    // UpdateControls calls it itself. The index is -1 when the box is cleared or the tool's font
    // is not listed.
    if (FUpdateCount != 0 || index < 0)
      return;
    write([face = FFontBox->itemText(index)](ITextTool& tool) { tool.SetFont(face); });
    // Must follow the write: the rule reads the font back from the tool to find out which styles
    // to list.
    ApplyStyleRule();
  });
  connect(FStyleBox, &QComboBox::currentIndexChanged, this, [this, write](int index) {
    // Clearing the box in ApplyStyleRule reports -1, which is no style.
    if (index < 0)
      return;
    // The style comes from the row's data, not its position, since only offered styles are listed
    // and in an order of their own. With all four present, row 1 is Italic, whose value is 2.
    write([style = TLayerFontStyle(FStyleBox->itemData(index).toInt())](ITextTool& tool) { tool.SetFontStyle(style); });
  });
  connect(FSizeEdit, &TOVTComboTrackBar::valueChanged, this, [this, write](double value) {
    // Leaves before TakeMergeUndo, so that only a change by the user asks for the merge flag.
    if (FUpdateCount != 0)
      return;
    const bool merge = FSizeUndoSteps->TakeMergeUndo();
    // The edit works with doubles while the tool takes whole sizes: 12.6 is written as 13.
    write([size = uint16_t(RoundToInt32(value)), merge](ITextTool& tool) { tool.SetFontSize(size, merge); });
  });
  connect(FAntiAliasBox, &QCheckBox::toggled, this,
          [write](bool checked) { write([checked](ITextTool& tool) { tool.SetFontAntiAlias(checked); }); });
  // The button only opens the palette; a click while it is visible does nothing.
  connect(FTextPaletteBtn, &QAbstractButton::clicked, this, [this] {
    const QString text = QStringLiteral("text");
    if (FUpdateCount == 0 && FPalettes && FPalettes->Get(text) && !FPalettes->GetVisible(text))
      FPalettes->SetVisible(text, true);
  });
  // Comes after the row is built, because the apply/cancel pair is attached to FEditLayout at
  // once.
  CreateMenu();

  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) { MessageListener(message); },
                    {MessageClassOf<TStartupShutdownTaskExecutedMessage>(), MessageClassOf<TToolsShowPopupMessage>(),
                     MessageClassOf<TTextToolStateChangedMessage>(), MessageClassOf<TTextToolSettingsChangedMessage>(),
                     MessageClassOf<TColorsColorChanged>(), MessageClassOf<TToolsResetMessage>()});
  // The font list must be filled before UpdateControls looks up the tool's font in it.
  InitControls();
  UpdateControls(true);
}

// The subscribed handler captures this and must not outlive the frame.
TTextToolOptionsFrame::~TTextToolOptionsFrame() { UnsubscribeMessages(FMessageSubscriptions, *FMessenger); }

QString TTextToolOptionsFrame::_(const QString& text) const {
  return FrameText(FLocalization.get(), objectName(), text);
}

void TTextToolOptionsFrame::CreateMenu() {
  FToolPopupMenu = new TOVTPopupMenu(this);
  FToolPopupMenu->setObjectName(QStringLiteral("ToolPopupMenu"));
  const auto item = [this](const char* name, const char* text) {
    return AddFrameMenuItem(FToolPopupMenu, QString::fromLatin1(name), _(QString::fromLatin1(text)));
  };
  // Apply and cancel are each used twice, by the menu item and by the button pair in the edit
  // layout, so both places behave the same.
  const auto apply = [this] {
    if (const auto tool = FToolsHelper->GetTool<ITextTool>())
      tool->Apply();
  };
  const auto cancel = [this] {
    if (const auto tool = FToolsHelper->GetTool<ITextTool>())
      tool->Cancel();
  };
  // Apply and Cancel stay enabled: the tool refuses when no text is being edited.
  connect(item("MenuToolApply", "Apply"), &QAction::triggered, this, apply);
  connect(item("MenuToolCancel", "Cancel"), &QAction::triggered, this, cancel);
  item("MenuToolSeparator1", "-");
  // Must keep the order of ListedStyles: the loop takes the item's name from this table and its
  // text from the other at the same position.
  const std::pair<TLayerFontStyle, const char*> styles[] = {{TLayerFontStyle::Regular, "MenuToolRegular"},
                                                           {TLayerFontStyle::Italic, "MenuToolItalic"},
                                                           {TLayerFontStyle::Bold, "MenuToolBold"},
                                                           {TLayerFontStyle::BoldItalic, "MenuToolBoldItalic"}};
  for (size_t i = 0; i < std::size(styles); ++i) {
    QAction* action = item(styles[i].second, ListedStyles[i].second);
    action->setCheckable(true);
    const int style = int(styles[i].first);
    connect(action, &QAction::triggered, this, [this, style] { SelectStyle(style); });
    // Stored by style value, not by menu position, because ShowMenuState indexes the array with
    // the style. Italic is the second item in the menu but goes into slot 2, after Bold.
    FStyleItems[size_t(style)] = action;
  }
  item("MenuToolSeparator2", "-");
  FMenuToolAntiAlias = item("MenuToolAntiAlias", "Anti-aliased");
  FMenuToolAntiAlias->setCheckable(true);
  // Toggles the check box instead of writing to the tool; its toggled signal does the write, so
  // box and tool change together.
  connect(FMenuToolAntiAlias, &QAction::triggered, this, [this] {
    if (FUpdateCount == 0)
      FAntiAliasBox->toggle();
  });
  item("MenuToolSeparator3", "-");
  const char* aligns[][2] = {
      {"MenuToolAlignLeft", "Align Left"}, {"MenuToolAlignCenter", "Align Center"}, {"MenuToolAlignRight", "Align Right"}};
  for (int alignment = 0; alignment < TextAlignmentCount; ++alignment) {
    QAction* action = item(aligns[alignment][0], aligns[alignment][1]);
    action->setCheckable(true);
    // Clicks the row's button, which both presses it and writes the alignment.
    connect(action, &QAction::triggered, this, [this, alignment] {
      if (FUpdateCount == 0)
        FAlignButtons->Button(alignment)->click();
    });
    FAlignItems[size_t(alignment)] = action;
  }
  // The check marks are not kept up to date while the menu is closed; they are read from the tool
  // each time it opens.
  connect(FToolPopupMenu, &QMenu::aboutToShow, this, [this] { ShowMenuState(); });
  if (FApplyCancelFrameFactory)
    FApplyCancelFrameFactory->CreateAndAttachTo(
        FEditLayout, [apply](QObject*) { apply(); }, [cancel](QObject*) { cancel(); });
}

void TTextToolOptionsFrame::InitControls() {
  // Adding items to an empty combo box selects the first one and signals it. Without the guard,
  // filling the list would write that face into the tool.
  TUpdateGuard guard(FUpdateCount);
  FEditLayout->hide();
  FFontBox->SetPreviewText(_(QStringLiteral("Sample")));
  FFontBox->SetShowPreview(FPreferences ? PreferenceBoolean(*FPreferences, TPreferencesEntry::FontPreview, true)
                                        : true);
  FFontBox->clear();
  QStringList faces;
  // Without a fonts manager the count is 0, which leaves the box empty and disabled.
  const int32_t count = FFontsManager ? FFontsManager->Count() : 0;
  faces.reserve(count);
  for (int32_t i = 0; i < count; ++i)
    faces.append(FFontsManager->GetFont(i).FaceName);
  // The user's locale orders the names.
  QCollator collator;
  // Sorting is stable, so names the collator treats as equal keep the manager's order.
  std::stable_sort(faces.begin(), faces.end(),
                   [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
  FFontBox->addItems(faces);
  FFontBox->setEnabled(!faces.isEmpty());
  if (!faces.isEmpty())
    FFontBox->setCurrentIndex(0);
}

// Replaces the tool's font by the default when it is not installed. It is reached only through
// UpdateControls(true), at construction and after session initialisation; a settings message
// refreshes with false, so the replacement cannot lead back here.
void TTextToolOptionsFrame::CheckFont() {
  const auto tool = FToolsHelper->GetTool<ITextTool>();
  if (!tool || !FFontsManager || FFontsManager->IndexOf(tool->GetFont()) >= 0)
    return;
  const QString fallback = DefaultFontName();
  if (FFontsManager->IndexOf(fallback) < 0) {
    // Setting a default that is not installed either would only repeat at every refresh.
    TTextToolOptionsFrameLog::Warning("Font %s is not installed and neither is the default %s; keeping it",
                                      tool->GetFont(), fallback);
    return;
  }
  tool->SetFont(fallback);
}

void TTextToolOptionsFrame::UpdateControls(bool checkFont) {
  // Everything set below signals a change; the guard keeps these values from being written back to
  // the tool as if the user had entered them.
  TUpdateGuard guard(FUpdateCount);
  const auto tool = FToolsHelper->GetTool<ITextTool>();
  if (!tool)
    return;
  const int alignment = int(tool->GetTextAlignment());
  if (checkFont)
    CheckFont();
  // MatchFixedString ignores case, so a tool font "arial" finds the row "Arial". It must run after
  // CheckFont, which may have changed the font.
  const int index = FFontBox->findText(tool->GetFont(), Qt::MatchFixedString);
  // A font that is not listed gives -1: the box shows no selection and stays disabled until a
  // later refresh finds the font.
  FFontBox->setCurrentIndex(index);
  FFontBox->setEnabled(index >= 0);
  // The font box's handler returned early because of the guard, so the styles are rebuilt here.
  ApplyStyleRule();
  FSizeEdit->SetValue(tool->GetFontSize());
  FAntiAliasBox->setChecked(tool->GetFontAntiAlias());
  // An alignment outside the enumeration presses no button.
  FAlignButtons->Show(alignment < TextAlignmentCount ? alignment : -1);
  FColorPanel->SetValue(OpaqueTextColor(tool->GetFontColor()));
}

void TTextToolOptionsFrame::ApplyStyleRule() {
  // Needed here too, because the font handler calls this outside any refresh: clearing, adding and
  // selecting would each reach the style handler and could overwrite the tool's style with the
  // first one listed.
  TUpdateGuard guard(FUpdateCount);
  const auto tool = FToolsHelper->GetTool<ITextTool>();
  const TFontsManagerFontStyles styles = StylesOf(FFontsManager.get(), tool ? tool->GetFont() : QString());
  FStyleBox->clear();
  for (const auto& [style, text] : ListedStyles)
    if (Offers(styles, style))
      FStyleBox->addItem(_(QString::fromLatin1(text)), int(style));
  FStyleBox->setEnabled(FStyleBox->count() > 0);
  // When the font lacks the tool's current style, findData gives -1 and the box shows no
  // selection; the tool's style is left as it is.
  if (FStyleBox->isEnabled())
    FStyleBox->setCurrentIndex(tool ? FStyleBox->findData(int(tool->GetFontStyle())) : -1);
}

// Hides the styles the current font does not offer and checks the items that match the tool. With
// no text tool, nothing is checked.
void TTextToolOptionsFrame::ShowMenuState() {
  const auto tool = FToolsHelper->GetTool<ITextTool>();
  const TFontsManagerFontStyles styles = StylesOf(FFontsManager.get(), tool ? tool->GetFont() : QString());
  for (size_t style = 0; style < FStyleItems.size(); ++style) {
    FStyleItems[style]->setVisible(Offers(styles, TLayerFontStyle(style)));
    FStyleItems[style]->setChecked(tool && tool->GetFontStyle() == TLayerFontStyle(style));
  }
  FMenuToolAntiAlias->setChecked(tool && tool->GetFontAntiAlias());
  for (size_t alignment = 0; alignment < FAlignItems.size(); ++alignment)
    FAlignItems[alignment]->setChecked(tool && int(tool->GetTextAlignment()) == int(alignment));
}

void TTextToolOptionsFrame::SelectStyle(int style) {
  // The box is disabled when the font offers no listed style, so there is no row to select.
  if (FUpdateCount != 0 || !FStyleBox->isEnabled())
    return;
  const int index = FStyleBox->findData(style);
  // Selecting another row signals the style handler, which writes the tool. Choosing the current
  // style changes no index and writes nothing; the item's own check mark is set right when the
  // menu next opens.
  if (index >= 0)
    FStyleBox->setCurrentIndex(index);
}

void TTextToolOptionsFrame::ColorPanelClick() {
  if (FUpdateCount != 0 || !FColorDialog)
    return;
  // Passed to the dialog as the starting colour and holds the chosen one when Show returns true;
  // on false neither swatch nor tool is touched.
  TColorRGB8 color = TextColorOf(FColorPanel->Value());
  if (!FColorDialog->Show(_(QStringLiteral("Select text color:")), color))
    return;
  FColorPanel->SetValue(OpaqueTextColor(color));
  WriteFrameSetting(FUpdateCount, [this, color] {
    if (const auto tool = FToolsHelper->GetTool<ITextTool>())
      tool->SetFontColor(color);
  });
}

void TTextToolOptionsFrame::FollowForegroundColor() {
  // No documents service, active document, data or active layer each ends in a null layer, which
  // the test below catches.
  const std::shared_ptr<IDocument> document = FDocuments ? FDocuments->GetActive() : nullptr;
  TDocumentData* data = document ? document->Data() : nullptr;
  const TPixelLayer* layer = data ? data->Layer().Active() : nullptr;
  // Without a layer there is nothing to follow for; a text layer keeps its own colour.
  if (!layer || layer->Style() == TLayerStyle::Text || !FColors)
    return;
  // Goes to the tool directly, since the colour does not come from a control of this frame; the
  // swatch is not set here.
  if (const auto tool = FToolsHelper->GetTool<ITextTool>())
    tool->SetFontColor(FColors->GetForegroundColor());
}

// Each message takes one branch at most. Only session initialisation checks the font; a reset or a
// settings change just reads the values again, and reset and popup messages for other tools are
// ignored.
void TTextToolOptionsFrame::MessageListener(const TMessageBase& message) {
  if (const auto* task = dynamic_cast<const TStartupShutdownTaskExecutedMessage*>(&message)) {
    if (task->Value() == TStartupShutdownTask::SessionInit)
      Synchronize([this] { UpdateControls(true); });
  } else if (const auto* reset = dynamic_cast<const TToolsResetMessage*>(&message)) {
    if (reset->Value() == TToolName::Text)
      Synchronize([this] { UpdateControls(false); });
  } else if (const auto* popup = dynamic_cast<const TToolsShowPopupMessage*>(&message)) {
    if (popup->Value() == TToolName::Text)
      Synchronize([this] { PopupFrameMenu(FToolPopupMenu); });
  } else if (const auto* state = dynamic_cast<const TTextToolStateChangedMessage*>(&message)) {
    // The layout is the row's last widget, so it comes after every other control.
    Synchronize([this, editing = state->Value()] { FEditLayout->setVisible(editing); });
  } else if (dynamic_cast<const TTextToolSettingsChangedMessage*>(&message)) {
    // Also while the frame writes: the refresh finds the values it has just written.
    Synchronize([this] { UpdateControls(false); });
  } else if (dynamic_cast<const TColorsColorChanged*>(&message)) {
    // Not a refresh of the row: this one changes the tool, depending on the active layer.
    Synchronize([this] { FollowForegroundColor(); });
  }
}
