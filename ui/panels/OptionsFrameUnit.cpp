#include "ui/panels/OptionsFrameUnit.h"

#include "core/Core.Logging.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "tools/Velmira.Tools.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.ToolbarSeparator.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/panels/OptionsFrameUnit.Entries.h"
#include "ui/panels/OptionsFrameUnit.ToolOptionsFrame.h"

#include <QHBoxLayout>
#include <QStackedWidget>

namespace {

using TOptionsFrameLog = TLog<TOptionsFrame>;

QString ToolErrorName(TToolError error) {
  switch (error) {
  case TToolError::None:
    return QStringLiteral("None");
  case TToolError::NotEnoughMemory:
    return QStringLiteral("NotEnoughMemory");
  case TToolError::SizeUnsupported:
    return QStringLiteral("SizeUnsupported");
  }
  // A value from a newer or damaged sender: say which.
  return QString::number(static_cast<int>(error));
}

} // namespace

const QString TOptionsFrame::BlockException = QStringLiteral("Palette.Options");

TOptionsFrame::TOptionsFrame(TContainer& container, QWidget* parent)
    : TPaletteFrame(TOVTDockFrameStyle::PropertyBar, QStringLiteral("options"), QStringLiteral("TOptionsFrame"),
                    container, parent) {
  setFixedHeight(DefaultSize.height());
  resize(DefaultSize);
  SetMinSize(QPointF(DefaultSize.width(), DefaultSize.height()));

  FTools = Inject<ITools>();
  FMessenger = Inject<IMessenger>();
  FDialogs = Find<IDialogs>();
  FCommandFactory = Inject<ICommandFactory>();

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  FToolImage = new TOVTTransparentSpeedButton(this);
  FToolImage->setObjectName(QStringLiteral("ToolImage"));
  FToolImage->setFixedSize(20, 20);
  layout->addWidget(FToolImage);
  layout->setAlignment(FToolImage, Qt::AlignVCenter);
  FSeparator = new TOVTToolbarSeparator(this);
  FSeparator->setObjectName(QStringLiteral("Separator"));
  FSeparator->setFixedSize(1, 24);
  // Margins of 6 to the sides and 3 above and below.
  layout->addSpacing(6);
  layout->addWidget(FSeparator);
  layout->setAlignment(FSeparator, Qt::AlignVCenter);
  layout->addSpacing(6);
  // The frames never become windows of their own: the stack keeps them, and its empty first
  // page stands for a tool without options.
  FFrames = new QStackedWidget(this);
  FFrames->setObjectName(QStringLiteral("OptionFrames"));
  FFrames->addWidget(new QWidget(FFrames));
  layout->addWidget(FFrames, 1);
  CreateResetMenu();
  TLiveFrame<TOptionsFrame>::Set(this);
  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) { MessageListener(message); },
                    {MessageClassOf<TToolsActiveChangedMessage>(), MessageClassOf<TToolsShowErrorMessage>(),
                     MessageClassOf<TStartupShutdownTaskExecutedMessage>()});
  CreateEntries();
  ActivateActiveTool();
}

TOptionsFrame::~TOptionsFrame() {
  TLiveFrame<TOptionsFrame>::Clear(this);
  UnsubscribeMessages(FMessageSubscriptions, *FMessenger);
}

void TOptionsFrame::CreateResetMenu() {
  FResetPopupMenu = new TOVTPopupMenu(this);
  FResetPopupMenu->setObjectName(QStringLiteral("ResetPopupMenu"));
  FMenuResetTool = FResetPopupMenu->addAction(_(QStringLiteral("Reset Tool")));
  FMenuResetTool->setObjectName(QStringLiteral("MenuResetTool"));
  FMenuResetAllTools = FResetPopupMenu->addAction(_(QStringLiteral("Reset all Tools")));
  FMenuResetAllTools->setObjectName(QStringLiteral("MenuResetAllTools"));
  // Not while the bar is blocked, nor while the tool works (a reset would pull its settings
  // from under a stroke).
  FResetPopupMenu->SetOnCanPopup([this](TOVTPopupMenu*, bool& canPopup) {
    const std::shared_ptr<ITool> tool = FTools->GetActive();
    canPopup = !IsBlocked() && !(tool && tool->GetInUse());
  });
  connect(FResetPopupMenu, &QMenu::aboutToShow, this,
          [this] { FMenuResetTool->setEnabled(ToolFacet<IToolReset>(FTools->GetActive()) != nullptr); });
  // A left click only: the button reports the release of the left button over it.
  connect(FToolImage, &QAbstractButton::clicked, this, [this] {
    FResetPopupMenu->Popup(FToolImage->mapToGlobal(QPoint(FToolImage->width() / 2, FToolImage->height() / 2)));
  });
  connect(FMenuResetTool, &QAction::triggered, this, [this] {
    FCommandFactory->Execute(false, [this] {
      if (const auto reset = ToolFacet<IToolReset>(FTools->GetActive()))
        reset->Reset();
    });
  });
  connect(FMenuResetAllTools, &QAction::triggered, this, [this] {
    FCommandFactory->Execute(false, [this] {
      for (int name = int(TToolName::Unknown); name <= int(TToolName::Stamp); ++name)
        if (const auto reset = ToolFacet<IToolReset>(FTools->GetTool(static_cast<TToolName>(name))))
          reset->Reset();
    });
  });
}

void TOptionsFrame::CreateEntries() {
  FActive = TToolName::Unknown;
  for (const TOptionsEntryInfo& info : OptionsEntries)
    FEntries[info.Tool] = TOptionsEntry{&info, nullptr};
  // These frames have work to do whichever tool is shown: they answer their shortcuts (center
  // the document, reset the view's rotation), keep the recent brushes free of deleted variants
  // or report the end of a playback. They are there from the start.
  for (TToolName tool : {TToolName::Brush, TToolName::Hand, TToolName::RotateView, TToolName::Playback})
    FrameOf(FEntries[tool]);
}

TToolOptionsFrame* TOptionsFrame::FrameOf(TOptionsEntry& entry) {
  // Most tools are never chosen in a session: their frames, many controls each, are not made
  // before they are needed. A frame made later shows its tool's settings from its constructor
  // on, as it would after the session's restore.
  if (entry.FFrame == nullptr) {
    entry.FFrame = CreateOptionsEntryFrame(*entry.FInfo, Container(), FFrames);
    FFrames->addWidget(entry.FFrame);
  }
  return entry.FFrame;
}

void TOptionsFrame::ActivateActiveTool() {
  // Without an active tool (before the tools are initialised) the bar shows no frame.
  const std::shared_ptr<ITool> tool = FTools->GetActive();
  ActivateTool(tool ? tool->Name() : TToolName::Unknown);
}

void TOptionsFrame::ActivateTool(TToolName name) {
  if (name == FActive)
    return;
  FActive = name;
  const auto entry = FEntries.find(name);
  TToolOptionsFrame* frame = entry == FEntries.end() ? nullptr : FrameOf(entry->second);
  if (frame == nullptr) {
    FFrames->setCurrentIndex(0);
    return;
  }
  FFrames->setCurrentWidget(frame);
  SetButtonImage(*FToolImage, Images(TPaletteImages::Tools), entry->second.FInfo->ImageIndex);
}

TToolOptionsFrame* TOptionsFrame::AttachedFrame() const {
  return FFrames->currentIndex() == 0 ? nullptr : static_cast<TToolOptionsFrame*>(FFrames->currentWidget());
}

TToolOptionsFrame* TOptionsFrame::EntryFrame(TToolName name) {
  const auto entry = FEntries.find(name);
  return entry == FEntries.end() ? nullptr : FrameOf(entry->second);
}

bool TOptionsFrame::HasEntryFrame(TToolName name) const {
  const auto entry = FEntries.find(name);
  return entry != FEntries.end() && entry->second.FFrame != nullptr;
}

void TOptionsFrame::ShowToolError(TToolName name, TToolError error) {
  TOptionsFrameLog::Error("%s tool error: %s", ToolNameToString(name), ToolErrorName(error));
  QString text;
  if (error == TToolError::NotEnoughMemory)
    text = _(QStringLiteral("Could not complete your request because there is not enough memory available."));
  else if (error == TToolError::SizeUnsupported)
    text = _(QStringLiteral("Could not complete your request because the document size is not supported."));
  if (!text.isEmpty() && FDialogs)
    FDialogs->MessageBox(text, TMsgDlgType::Error, TMsgDlgButtons{TMsgDlgBtn::OK});
}

void TOptionsFrame::MessageListener(const TMessageBase& message) {
  if (dynamic_cast<const TToolsActiveChangedMessage*>(&message)) {
    // The registry is asked again: the message may be overtaken by a later switch.
    Synchronize([this] { ActivateActiveTool(); });
  } else if (const auto* error = dynamic_cast<const TToolsShowErrorMessage*>(&message)) {
    ShowToolError(error->ValueA(), error->ValueB());
  } else if (const auto* task = dynamic_cast<const TStartupShutdownTaskExecutedMessage*>(&message)) {
    if (task->Value() == TStartupShutdownTask::SessionInit)
      Synchronize([this] { ActivateActiveTool(); });
  }
}

QString TOptionsFrame::GetTitle() const { return _(QStringLiteral("Property Bar")); }

void TOptionsFrameBlockablePalette::BlockPalette(const TBlockExceptions& exceptions) {
  TOptionsFrame* frame = TLiveFrame<TOptionsFrame>::Get();
  if (frame != nullptr && !BlockExceptionsContain(exceptions, TOptionsFrame::BlockException))
    frame->BlockPalette();
}

void TOptionsFrameBlockablePalette::UnblockPalette() {
  if (TOptionsFrame* frame = TLiveFrame<TOptionsFrame>::Get())
    frame->UnblockPalette();
}

void RegisterOptionsFrameTypes() {
  RegisterPaletteFrameClass<TOptionsFrame>(QStringLiteral("TOptionsFrame"));
  TTypesRegistry::Add<IBlockablePalette, TOptionsFrameBlockablePalette>(QStringLiteral("TOptionsFrameBlockablePalette"));
  TTypesRegistry::Add<IOptionsFrame, TOptionsFrameAccess>();
}
