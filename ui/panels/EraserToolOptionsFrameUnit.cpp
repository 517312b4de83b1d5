/*
 * Connects the property bar controls to the eraser tool in both directions. User changes go out
 * through WriteFrameSetting to the tool found at that moment. Changes made elsewhere come in as
 * messages, and UpdateControls then reads the whole state back from the tool. Both directions
 * share FUpdateCount, which the tip controls receive as well.
 */
#include "ui/panels/EraserToolOptionsFrameUnit.h"

#include "core/contracts/Velmira.Interfaces.EraserTool.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcuts.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "tools/Velmira.Tools.Lookup.h"
#include "ui/controls/OVT.FMX.CheckBox.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/palettes/Velmira.Palettes.Images.h"
#include "ui/panels/OptionsFrameUnit.FrameKit.h"

TEraserToolOptionsFrame::TEraserToolOptionsFrame(TContainer& container, QWidget* parent)
    : TToolOptionsFrame(QStringLiteral("TEraserToolOptionsFrame"), parent) {
  FMessenger = container.Resolve<IMessenger>();
  FToolsHelper = container.Resolve<TToolLookup>();
  // Localisation and images are optional here, while the messenger and the tool lookup are used
  // without a null check.
  FLocalization = OptionalFrameService<ILocalization>(container);
  const auto images = OptionalFrameService<IPaletteImages>(container);

  TOptionsRow row(this);
  // Looks the tool up on each call instead of holding it. The click handler below keeps its own
  // copy, so it still works after the constructor's local is gone.
  const std::function<std::shared_ptr<IEraserTool>()> eraser = [this] { return FToolsHelper->GetTool<IEraserTool>(); };
  FTip = std::make_unique<TTipControls>(
      this, row, [this](const QString& text) { return _(text); },
      images ? images->Get(TPaletteImages::Buttons) : TOVTImageList(), FUpdateCount,
      TipAccessOf<IEraserTool>(eraser));
  FImpastoBox = new TOVTCheckBox(_(QStringLiteral("Impasto")), this);
  FImpastoBox->setObjectName(QStringLiteral("ImpastoBox"));
  // Without focus, a click on the box leaves the keyboard with the widget that had it.
  FImpastoBox->setFocusPolicy(Qt::NoFocus);
  row.AddWidget(FImpastoBox);
  row.AddSeparator(QStringLiteral("Separator4"));
  row.Finish();
  // Qt emits clicked for user action but not for setChecked, so the refresh in UpdateControls does
  // not come back through here.
  connect(FImpastoBox, &QAbstractButton::clicked, this, [this, eraser](bool checked) {
    WriteFrameSetting(FUpdateCount, [eraser, checked] {
      if (const auto tool = eraser())
        tool->SetImpasto(checked);
    });
  });

  // Subscribed once the controls exist, because the listener reaches them. A class added here also
  // needs a branch in MessageListener.
  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) { MessageListener(message); },
                    {MessageClassOf<TStartupShutdownTaskExecutedMessage>(),
                     MessageClassOf<TEraserToolSettingsChangedMessage>(), MessageClassOf<TKeyboardShortcutPressed>(),
                     MessageClassOf<TToolsResetMessage>()});
  UpdateControls();
}

// The handler captures this, so it has to be unregistered while the frame's members are still
// alive.
TEraserToolOptionsFrame::~TEraserToolOptionsFrame() { UnsubscribeMessages(FMessageSubscriptions, *FMessenger); }

QString TEraserToolOptionsFrame::_(const QString& text) const {
  return FrameText(FLocalization.get(), objectName(), text);
}

void TEraserToolOptionsFrame::UpdateControls() {
  TUpdateGuard guard(FUpdateCount);
  const auto tool = FToolsHelper->GetTool<IEraserTool>();
  // With no eraser registered the controls keep what they last showed.
  if (!tool)
    return;
  FTip->Show(TipValuesOf(*tool));
  FImpastoBox->setChecked(tool->GetImpasto());
}

void TEraserToolOptionsFrame::MessageListener(const TMessageBase& message) {
  if (const auto* task = dynamic_cast<const TStartupShutdownTaskExecutedMessage*>(&message)) {
    if (task->Value() == TStartupShutdownTask::SessionInit)
      Synchronize([this] { UpdateControls(); });
  } else if (dynamic_cast<const TEraserToolSettingsChangedMessage*>(&message)) {
    // From a stroke thread too: the controls are the main thread's.
    Synchronize([this] { UpdateControls(); });
  } else if (const auto* reset = dynamic_cast<const TToolsResetMessage*>(&message)) {
    if (reset->Value() == TToolName::Eraser)
      Synchronize([this] { UpdateControls(); });
  } else if (const auto* shortcut = dynamic_cast<const TKeyboardShortcutPressed*>(&message)) {
    // Shortcuts of other kinds are not for the tip controls.
    if (shortcut->ValueA() != TKeyboardShortcutKind::Custom)
      return;
    const auto active = FToolsHelper->GetActiveTool<ITool>();
    // The flag is true only when the active tool is the eraser and no tool is in use; a missing
    // active tool gives false.
    FTip->Shortcut(shortcut->ValueB(),
                   active && active->Name() == TToolName::Eraser && !FToolsHelper->ToolInUse());
  }
}
