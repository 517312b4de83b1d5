/*
 * Brings the reactions shared by the option frames to the main thread and drops those whose frame
 * has died before their turn.
 */
#include "ui/panels/OptionsFrameUnit.ToolOptionsFrame.h"

#include "core/Core.MainThread.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "ui/panels/OptionsFrameUnit.FrameKit.h"

TToolOptionsFrame::TToolOptionsFrame(const QString& className, QWidget* parent) : QWidget(parent) {
  setObjectName(className);
}

void TToolOptionsFrame::Synchronize(std::function<void()> proc) {
  // Expires together with the frame's FAlive, so a proc that captured the frame is skipped instead
  // of touching a destroyed object.
  std::weak_ptr<char> alive = FAlive;
  TMainThread::Synchronize([alive = std::move(alive), proc = std::move(proc)] {
    if (!alive.expired())
      proc();
  });
}

bool TToolOptionsFrame::ToolFrameMessage(const TMessageBase& message, TToolName tool, std::function<void()> refresh,
                                         QMenu* popup) {
  if (const auto* task = dynamic_cast<const TStartupShutdownTaskExecutedMessage*>(&message)) {
    if (task->Value() == TStartupShutdownTask::SessionInit)
      Synchronize(std::move(refresh));
  } else if (const auto* reset = dynamic_cast<const TToolsResetMessage*>(&message)) {
    // A reset of another tool still ends in true: the move frame treats a Brush reset as handled
    // but does not refresh.
    if (reset->Value() == tool)
      Synchronize(std::move(refresh));
  } else if (const auto* shown = dynamic_cast<const TToolsShowPopupMessage*>(&message)) {
    if (shown->Value() == tool)
      Synchronize([popup] { PopupFrameMenu(popup); });
  } else {
    return false;
  }
  return true;
}
