/*
 * Connects the magic wand's settings to property-bar controls in both directions. Edits reach the
 * tool through the write lambda, and UpdateControls reads the tool back under an update guard. The
 * sample size takes an extra step: a small table translates between combo rows and enum values,
 * and either lookup may find nothing. Signals are connected after the controls are filled, and
 * messages are subscribed to after the menu exists, so neither handler meets a half-built frame.
 */
#include "ui/panels/MagicWandToolOptionsFrameUnit.h"

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "tools/Velmira.Tools.Lookup.h"
#include "ui/controls/OVT.FMX.CheckBox.h"
#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/palettes/Velmira.Palettes.Images.h"
#include "ui/panels/OptionsFrameUnit.FrameKit.h"
#include "ui/panels/SelectionToolOptionsFrameUnit.ModeButtons.h"
#include "ui/panels/SelectionToolOptionsFrameUnit.SelectionMenu.h"

#include <cmath>

namespace {

// The position is the combo row: row 1, "3 by 3 average", stands for Three. The order has to match
// the texts added in the constructor, and both lookups below count to 3.
constexpr TMagicWandToolSampleSize MagicWandSampleSizes[] = {
    TMagicWandToolSampleSize::One, TMagicWandToolSampleSize::Three, TMagicWandToolSampleSize::Five};

} // namespace

TMagicWandToolOptionsFrame::TMagicWandToolOptionsFrame(TContainer& container, QWidget* parent)
    : TToolOptionsFrame(QStringLiteral("TMagicWandToolOptionsFrame"), parent) {
  FMessenger = container.Resolve<IMessenger>();
  FToolsHelper = container.Resolve<TToolLookup>();
  // May be null, like the images after it; the frame is then still built, with an empty image list
  // for its buttons.
  FLocalization = OptionalFrameService<ILocalization>(container);
  const auto images = OptionalFrameService<IPaletteImages>(container);
  const TOVTImageList buttonImages = images ? images->Get(TPaletteImages::Buttons) : TOVTImageList();
  resize(FrameSize);

  // Finds the tool anew for each write, so an edit without a tool is dropped. It captures this and
  // no constructor local, because the copies in the signal handlers live on after the constructor.
  const auto write = [this](auto call) {
    WriteFrameSetting(FUpdateCount, [this, call] {
      if (const auto tool = FToolsHelper->GetTool<IMagicWandTool>())
        call(*tool);
    });
  };
  TOptionsRow row(this);
  FModeButtons = AddSelectionModeButtons(this, row, buttonImages, _(QStringLiteral("Mode:")),
                                         [write](TZTKSelectionAddMode mode) {
                                           write([mode](IMagicWandTool& tool) { tool.SetMode(mode); });
                                         });
  row.AddLabel(QStringLiteral("Label3"), _(QStringLiteral("Sample Size:")));
  FSampleSizeBox = new TOVTComboBox(this);
  FSampleSizeBox->setObjectName(QStringLiteral("SampleSizeBox"));
  FSampleSizeBox->setFixedWidth(150);
  // The first item added to an empty combo box makes row 0 current and emits currentIndexChanged.
  // The handler is connected further down, so this does not overwrite the tool's sample size with
  // One.
  FSampleSizeBox->addItems(
      {_(QStringLiteral("Point sample")), _(QStringLiteral("3 by 3 average")), _(QStringLiteral("5 by 5 average"))});
  row.AddWidget(FSampleSizeBox);
  row.AddSeparator(QStringLiteral("Separator2"));
  TOVTLabel* toleranceLabel = row.AddLabel(QStringLiteral("Label2"), _(QStringLiteral("Tolerance:")));
  FToleranceEdit = row.AddEdit(QStringLiteral("ToleranceEdit"), 0, 100);
  toleranceLabel->SetScrubControl(FToleranceEdit);
  FAntiAliasBox = row.AddCheckBox(QStringLiteral("AntiAliasBox"), _(QStringLiteral("Anti-aliased")));
  FContiguousBox = row.AddCheckBox(QStringLiteral("ContiguousBox"), _(QStringLiteral("Contiguous")));
  FAllLayerBox = row.AddCheckBox(QStringLiteral("AllLayerBox"), _(QStringLiteral("Use all layers")));
  row.AddSeparator(QStringLiteral("Separator3"));
  row.Finish();

  connect(FSampleSizeBox, &QComboBox::currentIndexChanged, this, [write](int index) {
    // No item selected writes nothing.
    if (const std::optional<TMagicWandToolSampleSize> size = SampleSizeOf(index))
      write([size](IMagicWandTool& tool) { tool.SetSampleSize(*size); });
  });
  // Rounds instead of truncating, so 32.6 becomes 33; the range of 0 to 100 fits the byte.
  connect(FToleranceEdit, &TOVTComboTrackBar::valueChanged, this, [write](double value) {
    write([value](IMagicWandTool& tool) { tool.SetTolerance(uint8_t(std::lround(value))); });
  });
  // This box and the two after it also emit toggled when UpdateControls sets them, so their
  // handlers go through write, which passes FUpdateCount on.
  connect(FAntiAliasBox, &QCheckBox::toggled, this,
          [write](bool checked) { write([checked](IMagicWandTool& tool) { tool.SetAntiAlias(checked); }); });
  connect(FContiguousBox, &QCheckBox::toggled, this,
          [write](bool checked) { write([checked](IMagicWandTool& tool) { tool.SetContiguous(checked); }); });
  connect(FAllLayerBox, &QCheckBox::toggled, this,
          [write](bool checked) { write([checked](IMagicWandTool& tool) { tool.SetAllLayer(checked); }); });
  // Created before the subscription because MessageListener reads FMenu for whatever message
  // arrives.
  FMenu = std::make_unique<TSelectionMenu>(this, FUpdateCount, container.Resolve<IDocuments>(),
                                           container.Resolve<ICommandFactory>(),
                                           [this](const QString& source) { return _(source); });

  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) { MessageListener(message); },
                    {MessageClassOf<TStartupShutdownTaskExecutedMessage>(), MessageClassOf<TToolsShowPopupMessage>(),
                     MessageClassOf<TToolsResetMessage>()});
  // The first fill; without a tool it changes nothing.
  UpdateControls();
}

// Ends the subscription before the members that its handler reaches through this are destroyed.
TMagicWandToolOptionsFrame::~TMagicWandToolOptionsFrame() { UnsubscribeMessages(FMessageSubscriptions, *FMessenger); }

QString TMagicWandToolOptionsFrame::_(const QString& text) const {
  return FrameText(FLocalization.get(), objectName(), text);
}

// Needs FMenu, so it can be called once the constructor has created the menu.
TOVTPopupMenu* TMagicWandToolOptionsFrame::ToolPopupMenu() const { return FMenu->Menu(); }

// A size missing from the table gives no index, which lets the caller show an empty selection in
// place of a wrong row.
std::optional<int> TMagicWandToolOptionsFrame::SampleSizeIndex(TMagicWandToolSampleSize size) {
  for (int i = 0; i < 3; ++i)
    if (MagicWandSampleSizes[i] == size)
      return i;
  return std::nullopt;
}

// The search doubles as the range check: row 2 gives Five, while -1, sent by the combo box when
// nothing is selected, and 3 give nothing.
std::optional<TMagicWandToolSampleSize> TMagicWandToolOptionsFrame::SampleSizeOf(int index) {
  for (int i = 0; i < 3; ++i)
    if (i == index)
      return MagicWandSampleSizes[i];
  return std::nullopt;
}

void TMagicWandToolOptionsFrame::UpdateControls() {
  // The setters below emit the same signals as a user's edit; the raised count marks them as a
  // refresh.
  TUpdateGuard guard(FUpdateCount);
  const auto tool = FToolsHelper->GetTool<IMagicWandTool>();
  if (!tool)
    return;
  FModeButtons->Show(int(tool->GetMode()));
  // An unlisted size clears the selection with -1, and the handler finds no size for that row, so
  // the tool keeps its value.
  FSampleSizeBox->setCurrentIndex(SampleSizeIndex(tool->GetSampleSize()).value_or(-1));
  FToleranceEdit->SetValue(tool->GetTolerance());
  FAntiAliasBox->setChecked(tool->GetAntiAlias());
  FContiguousBox->setChecked(tool->GetContiguous());
  FAllLayerBox->setChecked(tool->GetAllLayer());
}

// The tool name tells ToolFrameMessage which tool this frame stands for; the callback reloads the
// controls from it.
void TMagicWandToolOptionsFrame::MessageListener(const TMessageBase& message) {
  ToolFrameMessage(message, TToolName::MagicWand, [this] { UpdateControls(); }, FMenu->Menu());
}
