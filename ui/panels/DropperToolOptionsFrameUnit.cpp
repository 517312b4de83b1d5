/*
 * Lets the user choose how the dropper samples, previews the colour under it and copies the active
 * colour as text. The sample size can be set from the combo box or from the canvas popup, and both
 * translate through the order of DropperModes. Refreshes from the tool run with FUpdateCount
 * raised, the same counter that the write handlers hand to WriteFrameSetting. The preview and the
 * copy commands use different colours: the preview shows what arrives with a drop message, while
 * copying asks FColors for the active colour at that moment.
 */
#include "ui/panels/DropperToolOptionsFrameUnit.h"

#include "core/Core.Logging.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "tools/Velmira.Tools.Lookup.h"
#include "ui/controls/OVT.FMX.ColorPanel.h"
#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/panels/OptionsFrameUnit.FrameKit.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>

namespace {

using TDropperToolOptionsFrameLog = TLog<TDropperToolOptionsFrame>;

// The position in this array is the shared key: entry i belongs to item i of the size box and to
// action i of the popup. A change of order or length must be repeated in the box's texts, in the
// names and texts of CreateMenu, in FMenuToolAvg and in the loops that count to 3.
constexpr TDropperToolMode DropperModes[] = {TDropperToolMode::One, TDropperToolMode::Three, TDropperToolMode::Five};

// "All layers" first, "Active layer" second.
int SampleSourceIndex(bool allLayers) { return allLayers ? 0 : 1; }

} // namespace

TDropperToolOptionsFrame::TDropperToolOptionsFrame(TContainer& container, QWidget* parent)
    : TToolOptionsFrame(QStringLiteral("TDropperToolOptionsFrame"), parent) {
  FMessenger = container.Resolve<IMessenger>();
  FCommandFactory = container.Resolve<ICommandFactory>();
  FToolsHelper = container.Resolve<TToolLookup>();
  // The colours are optional; without them the frame still works, but the copy items are disabled
  // and CopyActiveColor returns at once.
  FColors = OptionalFrameService<IColors>(container);
  FLocalization = OptionalFrameService<ILocalization>(container);
  resize(FrameSize);

  TOptionsRow row(this);
  row.AddLabel(QStringLiteral("Label1"), _(QStringLiteral("Sample Size:")));
  FSampleSizeBox = new TOVTComboBox(this);
  FSampleSizeBox->setObjectName(QStringLiteral("SampleSizeBox"));
  FSampleSizeBox->setFixedWidth(BoxWidth);
  FSampleSizeBox->addItems(
      {_(QStringLiteral("Point sample")), _(QStringLiteral("3 by 3 average")), _(QStringLiteral("5 by 5 average"))});
  row.AddWidget(FSampleSizeBox);
  row.AddSeparator(QStringLiteral("Separator1"));
  row.AddLabel(QStringLiteral("Label2"), _(QStringLiteral("Sample:")));
  FSampleSrcBox = new TOVTComboBox(this);
  FSampleSrcBox->setObjectName(QStringLiteral("SampleSrcBox"));
  FSampleSrcBox->setFixedWidth(BoxWidth);
  FSampleSrcBox->addItems({_(QStringLiteral("All layers")), _(QStringLiteral("Active layer"))});
  // Set before the handler is connected, so this initial choice is not written to the tool. It
  // stays visible only if UpdateControls finds no tool to read from.
  FSampleSrcBox->setCurrentIndex(1);
  row.AddWidget(FSampleSrcBox);
  row.AddSeparator(QStringLiteral("Separator2"));
  // The colour preview closes the row: it comes after every other control.
  FPreviewLayout = new QWidget(this);
  FPreviewLayout->setObjectName(QStringLiteral("PreviewLayout"));
  FPreviewLayout->setFixedWidth(PreviewWidth);
  // The preview has a row and layout of its own inside FPreviewLayout, so that hiding this one
  // widget hides label, colour and separator together.
  TOptionsRow preview(FPreviewLayout, new QHBoxLayout(FPreviewLayout));
  preview.AddLabel(QStringLiteral("Label3"), _(QStringLiteral("Color:")));
  FColorPanel = new TOVTColorPanel(FPreviewLayout);
  FColorPanel->setObjectName(QStringLiteral("ColorPanel"));
  FColorPanel->setFixedSize(26, 22);
  FColorPanel->SetValue(qRgb(0, 0, 0));
  preview.AddWidget(FColorPanel);
  preview.AddSeparator(QStringLiteral("Separator3"));
  row.AddWidget(FPreviewLayout);
  row.Finish();

  // The signal also comes with index -1 when the selection is cleared. SampleSizeMode gives no
  // mode for it, so nothing is written.
  connect(FSampleSizeBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (const std::optional<TDropperToolMode> mode = SampleSizeMode(index))
      WriteFrameSetting(FUpdateCount, [this, mode] {
        if (const auto tool = FToolsHelper->GetTool<IDropperTool>())
          tool->SetMode(*mode);
      });
  });
  // Finds the source by trying both values against SampleSourceIndex, which keeps the mapping in
  // one place. Index 1 does not match true, which maps to 0, but matches false, so
  // SetAllLayer(false) is written. Index -1 matches neither and writes nothing.
  connect(FSampleSrcBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    for (const bool allLayers : {true, false})
      if (SampleSourceIndex(allLayers) == index) {
        WriteFrameSetting(FUpdateCount, [this, allLayers] {
          if (const auto tool = FToolsHelper->GetTool<IDropperTool>())
            tool->SetAllLayer(allLayers);
        });
        return;
      }
  });
  CreateMenu();

  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) { MessageListener(message); },
                    {MessageClassOf<TStartupShutdownTaskExecutedMessage>(), MessageClassOf<TToolsShowPopupMessage>(),
                     MessageClassOf<TDropperToolDropColorMessage>(), MessageClassOf<TToolsResetMessage>()});
  // Keeps the preview hidden until a drop message brings a valid colour.
  ShowColor(false, TColorRGBA16{});
  UpdateControls();
}

// The listener captures this, so the subscriptions must not outlive the frame.
TDropperToolOptionsFrame::~TDropperToolOptionsFrame() { UnsubscribeMessages(FMessageSubscriptions, *FMessenger); }

QString TDropperToolOptionsFrame::_(const QString& text) const {
  return FrameText(FLocalization.get(), objectName(), text);
}

void TDropperToolOptionsFrame::CreateMenu() {
  FToolPopupMenu = new TOVTPopupMenu(this);
  FToolPopupMenu->setObjectName(QStringLiteral("ToolPopupMenu"));
  // Names and texts follow the order of DropperModes, as the loop below pairs them by index.
  const char* names[] = {"MenuToolAvg1", "MenuToolAvg3", "MenuToolAvg5"};
  const QString texts[] = {_(QStringLiteral("Point Sample")), _(QStringLiteral("3 by 3 Average")),
                           _(QStringLiteral("5 by 5 Average"))};
  for (int i = 0; i < 3; ++i) {
    FMenuToolAvg[i] = AddFrameMenuItem(FToolPopupMenu, QString::fromLatin1(names[i]), texts[i]);
    // The actions are not in an exclusive group, so a click toggles just the clicked one. The
    // ticks are put right by ToolPopupMenuPopup each time the menu is about to open.
    FMenuToolAvg[i]->setCheckable(true);
    const TDropperToolMode mode = DropperModes[i];
    connect(FMenuToolAvg[i], &QAction::triggered, this, [this, mode] { SetMode(mode); });
  }
  AddFrameMenuItem(FToolPopupMenu, QStringLiteral("MenuToolSeparator1"), QStringLiteral("-"));
  QAction* html =
      AddFrameMenuItem(FToolPopupMenu, QStringLiteral("MenuToolCopyHtml"), _(QStringLiteral("Copy Color as HTML")));
  QAction* hex =
      AddFrameMenuItem(FToolPopupMenu, QStringLiteral("MenuToolCopyHex"), _(QStringLiteral("Copy Color as Hex Code")));
  // Copying needs the colours.
  html->setEnabled(FColors != nullptr);
  hex->setEnabled(FColors != nullptr);
  connect(html, &QAction::triggered, this,
          [this] { RunFrameAction(FCommandFactory.get(), FUpdateCount, [this] { CopyActiveColor(true); }); });
  connect(hex, &QAction::triggered, this,
          [this] { RunFrameAction(FCommandFactory.get(), FUpdateCount, [this] { CopyActiveColor(false); }); });
  connect(FToolPopupMenu, &QMenu::aboutToShow, this, [this] { ToolPopupMenuPopup(); });
}

std::optional<int> TDropperToolOptionsFrame::SampleSizeIndex(TDropperToolMode mode) {
  for (int i = 0; i < 3; ++i)
    if (DropperModes[i] == mode)
      return i;
  return std::nullopt;
}

// The range check protects the array access, since a combo box reports -1 for no selection. Index
// 1 gives Three; -1 and 3 give none.
std::optional<TDropperToolMode> TDropperToolOptionsFrame::SampleSizeMode(int index) {
  if (index < 0 || index >= 3)
    return std::nullopt;
  return DropperModes[index];
}

// Packs the channels into one number, red highest: 255, 128, 0 becomes 16711680 + 32768 + 0 =
// 16744448, printed as ff8000. The precision pads with zeros, so 0, 0, 255 gives 0000ff. Each
// channel must lie in 0 to 255, because a larger one carries into its neighbour: a green of 256
// would add 1 to red.
QString TDropperToolOptionsFrame::HexCode(int32_t red, int32_t green, int32_t blue) {
  return QString::asprintf("%.6x", unsigned(red * 65536 + green * 256 + blue));
}

// Packs as HexCode does, with the same limits on the channels; 0, 0, 10 gives color="#00000a".
QString TDropperToolOptionsFrame::HtmlAttribute(int32_t red, int32_t green, int32_t blue) {
  return QString::asprintf("color=\"#%.6x\"", unsigned(red * 65536 + green * 256 + blue));
}

void TDropperToolOptionsFrame::UpdateControls() {
  // setCurrentIndex fires the handlers connected in the constructor when the index changes; the
  // guard marks that as a refresh. Without a tool the boxes keep what they show.
  TUpdateGuard guard(FUpdateCount);
  const auto tool = FToolsHelper->GetTool<IDropperTool>();
  if (!tool)
    return;
  // A mode the frame does not know selects no item.
  FSampleSizeBox->setCurrentIndex(SampleSizeIndex(tool->GetMode()).value_or(-1));
  FSampleSrcBox->setCurrentIndex(SampleSourceIndex(tool->GetAllLayer()));
}

// Used by the popup, whose choice the size box does not see by itself. After a write that went
// through, the boxes are read back from the tool, so they show the mode it actually holds.
void TDropperToolOptionsFrame::SetMode(TDropperToolMode mode) {
  if (WriteFrameSetting(FUpdateCount, [this, mode] {
        if (const auto tool = FToolsHelper->GetTool<IDropperTool>())
          tool->SetMode(mode);
      }))
    UpdateControls();
}

void TDropperToolOptionsFrame::ToolPopupMenuPopup() {
  const auto tool = FToolsHelper->GetTool<IDropperTool>();
  // An empty optional compares unequal to every int, so with no tool or an unknown mode the loop
  // unticks all three actions.
  const std::optional<int> checked = tool ? SampleSizeIndex(tool->GetMode()) : std::nullopt;
  for (int i = 0; i < 3; ++i)
    FMenuToolAvg[i]->setChecked(checked == i);
}

// The panel takes the colour even when the preview is being hidden. Alpha plays no part in what is
// shown.
void TDropperToolOptionsFrame::ShowColor(bool visible, const TColorRGBA16& color) {
  FPreviewLayout->setVisible(visible);
  // Channels above full intensity come only from damaged pixels; the table covers them too.
  FColorPanel->SetValue(qRgb(Channel16To8[color.R], Channel16To8[color.G], Channel16To8[color.B]));
}

void TDropperToolOptionsFrame::CopyActiveColor(bool html) {
  if (!FColors)
    return;
  const TColorRGB8 color = FColors->GetActiveColor();
  const QString text = html ? HtmlAttribute(color.R, color.G, color.B) : HexCode(color.R, color.G, color.B);
  // QGuiApplication::clipboard() needs a GUI application. The cast gives null under a plain
  // QCoreApplication or with no application object, and the copy then ends with a logged warning.
  QClipboard* clipboard = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard()
                                                                                       : nullptr;
  if (clipboard == nullptr) {
    TDropperToolOptionsFrameLog::Warning("Clipboard service is not supported");
    return;
  }
  clipboard->setText(text);
}

// Refreshes the boxes once the session is initialised and when this tool is reset; resets and
// popup requests for other tools are ignored.
void TDropperToolOptionsFrame::MessageListener(const TMessageBase& message) {
  if (const auto* task = dynamic_cast<const TStartupShutdownTaskExecutedMessage*>(&message)) {
    if (task->Value() == TStartupShutdownTask::SessionInit)
      Synchronize([this] { UpdateControls(); });
  } else if (const auto* reset = dynamic_cast<const TToolsResetMessage*>(&message)) {
    if (reset->Value() == TToolName::Dropper)
      Synchronize([this] { UpdateControls(); });
  } else if (const auto* popup = dynamic_cast<const TToolsShowPopupMessage*>(&message)) {
    if (popup->Value() == TToolName::Dropper)
      Synchronize([this] { PopupFrameMenu(FToolPopupMenu); });
  } else if (const auto* drop = dynamic_cast<const TDropperToolDropColorMessage*>(&message)) {
    // Colour and validity are copied into the closure, so it does not refer to the message. An
    // invalid colour hides the preview.
    Synchronize([this, color = drop->ValueA(), valid = drop->ValueB()] { ShowColor(valid, color); });
  }
}
