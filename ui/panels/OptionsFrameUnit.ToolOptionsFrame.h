#pragma once
// What every tool's option frame in the property bar shares: its class name as its object name
// (so that the bar and the tests tell the frames apart), the update counter that keeps the
// change handlers of its controls quiet while the frame itself writes into them, and calls
// handed to the main thread that are dropped once the frame is gone.

#include "core/contracts/Velmira.Interfaces.Tools.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QMenu;
class TMessageBase;

class TToolOptionsFrame : public QWidget {
  Q_OBJECT

public:
  explicit TToolOptionsFrame(const QString& className, QWidget* parent = nullptr);

  // Above 0 while the frame refreshes its controls or writes into its tool.
  int32_t UpdateCount() const { return FUpdateCount; }

protected:
  // Runs proc on the main thread (at once when called there) unless the frame is gone by then:
  // messages may come from any thread, and controls are touched on the main thread only.
  void Synchronize(std::function<void()> proc);
  // The reactions every frame shares, on the main thread: SessionInit and a reset of tool run
  // refresh, tool's popup message opens popup at the mouse. True when message is one of those
  // three kinds, whether or not it concerned tool.
  bool ToolFrameMessage(const TMessageBase& message, TToolName tool, std::function<void()> refresh, QMenu* popup);

  int32_t FUpdateCount = 0;

private:
  std::shared_ptr<char> FAlive = std::make_shared<char>();
};
