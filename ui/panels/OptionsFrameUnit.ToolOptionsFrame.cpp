#include "ui/panels/OptionsFrameUnit.ToolOptionsFrame.h"

#include "core/Core.MainThread.h"

TToolOptionsFrame::TToolOptionsFrame(const QString& className, QWidget* parent) : QWidget(parent) {
  setObjectName(className);
}

void TToolOptionsFrame::Synchronize(std::function<void()> proc) {
  std::weak_ptr<char> alive = FAlive;
  TMainThread::Synchronize([alive = std::move(alive), proc = std::move(proc)] {
    if (!alive.expired())
      proc();
  });
}
