#include "ui/panels/StampToolOptionsFrameUnit.h"

#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.StampTool.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "tools/Velmira.Tools.Lookup.h"
#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/palettes/Velmira.Palettes.Images.h"
#include "ui/panels/CloneBrushFrameUnit.BrushCloneHelper.h"
#include "ui/panels/OptionsFrameUnit.FrameKit.h"

#include <cmath>

TStampToolOptionsFrame::TStampToolOptionsFrame(TContainer& container, QWidget* parent)
    : TToolOptionsFrame(QStringLiteral("TStampToolOptionsFrame"), parent) {
  FMessenger = container.Resolve<IMessenger>();
  FToolsHelper = container.Resolve<TToolLookup>();
  FLocalization = OptionalFrameService<ILocalization>(container);
  FDialogs = OptionalFrameService<IDialogs>(container);
  FBrushCloneHelper = OptionalFrameService<TBrushCloneHelper>(container);
  const auto images = OptionalFrameService<IPaletteImages>(container);

  TOptionsRow row(this);
  const std::function<std::shared_ptr<IStampTool>()> stamp = [this] { return FToolsHelper->GetTool<IStampTool>(); };
  FTip = std::make_unique<TTipControls>(
      this, row, [this](const QString& text) { return _(text); },
      images ? images->Get(TPaletteImages::Buttons) : TOVTImageList(), FUpdateCount,
      TipAccessOf<IStampTool>(stamp));
  TOVTLabel* jitterLabel = row.AddLabel(QStringLiteral("Label4"), _(QStringLiteral("Jitter:")));
  FJitterEdit = new TOVTComboTrackBar(this);
  FJitterEdit->setObjectName(QStringLiteral("JitterEdit"));
  FJitterEdit->SetValueType(TOVTComboTrackBar::TValueType::Integer);
  FJitterEdit->SetRange(0, 200);
  FJitterEdit->setFixedSize(TTipControls::EditWidth, 22);
  jitterLabel->SetScrubControl(FJitterEdit);
  row.AddWidget(FJitterEdit);
  row.AddSeparator(QStringLiteral("Separator4"));
  row.AddLabel(QStringLiteral("Label5"), _(QStringLiteral("Mode:")));
  FModeBox = new TOVTComboBox(this);
  FModeBox->setObjectName(QStringLiteral("ModeBox"));
  row.AddWidget(FModeBox);
  row.AddSeparator(QStringLiteral("Separator5"));
  row.Finish();
  connect(FJitterEdit, &TOVTComboTrackBar::valueChanged, this, [this, stamp](double value) {
    WriteFrameSetting(FUpdateCount, [stamp, value] {
      if (const auto tool = stamp())
        tool->SetJitter(uint8_t(std::lround(value)));
    });
  });
  connect(FModeBox, &QComboBox::currentIndexChanged, this, [this, stamp](int index) {
    WriteFrameSetting(FUpdateCount, [stamp, index] {
      if (const auto tool = stamp())
        tool->SetMode(TBrushCloneHelper::IndexToMode(index));
    });
  });

  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) { MessageListener(message); },
                    {MessageClassOf<TStartupShutdownTaskExecutedMessage>(),
                     MessageClassOf<TStampToolSettingsChangedMessage>(),
                     MessageClassOf<TStampToolCloneSourceInvalidMessage>(), MessageClassOf<TKeyboardShortcutPressed>(),
                     MessageClassOf<TToolsResetMessage>()});
  if (FBrushCloneHelper) {
    TUpdateGuard guard(FUpdateCount);
    FBrushCloneHelper->InitModeControl(FModeBox);
  }
  // Without the clone modes' list there is nothing to choose.
  FModeBox->setEnabled(FBrushCloneHelper != nullptr);
  UpdateControls();
}

TStampToolOptionsFrame::~TStampToolOptionsFrame() { UnsubscribeMessages(FMessageSubscriptions, *FMessenger); }

QString TStampToolOptionsFrame::_(const QString& text) const {
  return FrameText(FLocalization.get(), objectName(), text);
}

void TStampToolOptionsFrame::UpdateControls() {
  TUpdateGuard guard(FUpdateCount);
  const auto tool = FToolsHelper->GetTool<IStampTool>();
  if (!tool)
    return;
  FTip->Show(TipValuesOf(*tool));
  FJitterEdit->SetValue(tool->GetJitter());
  // A stored mode past the list shows no selection.
  const int index = TBrushCloneHelper::ModeToIndex(tool->GetMode());
  FModeBox->setCurrentIndex(index < FModeBox->count() ? index : -1);
}

void TStampToolOptionsFrame::ShowCloneSourceInvalidMessage() {
  if (FDialogs)
    FDialogs->MessageBox(_(QStringLiteral("Could not use the clone stamp because the area to clone has not been "
                                          "defined (Alt-click to define a source point).")),
                         TMsgDlgType::Error, TMsgDlgButtons{TMsgDlgBtn::OK});
}

void TStampToolOptionsFrame::MessageListener(const TMessageBase& message) {
  if (const auto* task = dynamic_cast<const TStartupShutdownTaskExecutedMessage*>(&message)) {
    if (task->Value() == TStartupShutdownTask::SessionInit)
      Synchronize([this] { UpdateControls(); });
  } else if (dynamic_cast<const TStampToolSettingsChangedMessage*>(&message)) {
    // From a stroke thread too: the controls are the main thread's.
    Synchronize([this] { UpdateControls(); });
  } else if (dynamic_cast<const TStampToolCloneSourceInvalidMessage*>(&message)) {
    Synchronize([this] { ShowCloneSourceInvalidMessage(); });
  } else if (const auto* reset = dynamic_cast<const TToolsResetMessage*>(&message)) {
    if (reset->Value() == TToolName::Stamp)
      Synchronize([this] { UpdateControls(); });
  } else if (const auto* shortcut = dynamic_cast<const TKeyboardShortcutPressed*>(&message)) {
    if (shortcut->ValueA() != TKeyboardShortcutKind::Custom)
      return;
    const auto active = FToolsHelper->GetActiveTool<ITool>();
    FTip->Shortcut(shortcut->ValueB(), active && active->Name() == TToolName::Stamp && !FToolsHelper->ToolInUse());
  }
}
