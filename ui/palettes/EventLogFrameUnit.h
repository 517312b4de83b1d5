#pragma once
// The event-log palette: the program's log messages of the severities chosen in its filter,
// one line each with the severity's icon, newest at the bottom. Messages come from any thread
// into a queue; a worker of the palette's own hands them in batches to the main thread, which
// keeps the last MaxLines lines. The filter is kept in the session.

#include "core/Core.Logging.Msg.h"
#include "core/Velmira.MessageSubscriptions.h"
#include "engine/ZTK.ThreadedQueue.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"

#include <QIcon>

#include <array>
#include <atomic>
#include <deque>
#include <memory>
#include <thread>
#include <vector>

class IMessenger;
class QAction;
class TOVTListBox;
class TOVTTransparentSpeedButton;

// The image of a severity's line and button: Error 0, Warning 1, Info 2, Verbose 3.
int EventLogSeverityImage(TZTKLoggerSeverity severity);

class TEventLogFrame : public TPaletteFrame {
  Q_OBJECT

public:
  static constexpr int MaxLines = 10000;

  explicit TEventLogFrame(TContainer& container, QWidget* parent = nullptr);
  ~TEventLogFrame() override;

  // "EventLog.Error", "EventLog.Warning", "EventLog.Info", "EventLog.Verbose": "-1" for a shown
  // severity, "0" for another. Loading starts from Error, Warning and Info; a value that is no
  // Boolean leaves its severity as it was.
  bool LoadSession(const TSessionValues* values) override;
  bool SaveSession(TSessionValues* values) override;

  TLogSeverities Severities() const { return FShared->Severities.load(std::memory_order_relaxed); }
  TOVTListBox* LogView() const { return FLogView; }
  // Error, Warning, Info and Verbose, in the severities' order.
  TOVTTransparentSpeedButton* FilterButton(TZTKLoggerSeverity severity) const {
    return FFilterButtons[std::size_t(severity)];
  }
  QAction* MenuClear() const { return FMenuClear; }

  // The filter from the pressed buttons.
  void FilterBtnClick();
  // The buttons pressed as the filter says.
  void UpdateButtons();
  void MenuClearClick();
  // Takes the severity images again, as the style has recoloured them, for the buttons and the
  // lines already listed.
  void StyleChanged();

private:
  // What the logging threads reach: they may still hold it while the palette goes.
  struct TShared {
    std::atomic<TLogSeverities> Severities{TLogSeverities()};
    TZTKThreadedQueue<TLogMsg> Queue;
  };

  void CreateControls();
  // The severity icons of the lines and the filter buttons' images, from the shared list.
  void TakeImages();
  void MessageListener(const TMessageBase& message);
  void Execute();
  void ProcessLogMsgs(const std::deque<TLogMsg>& messages);

  TOVTListBox* FLogView = nullptr;
  std::array<TOVTTransparentSpeedButton*, 4> FFilterButtons{};
  // The lines' icons by severity, taken at creation and again when the style changes. A line's
  // item type is QListWidgetItem::UserType plus its severity.
  std::array<QIcon, 4> FSeverityIcons;
  QAction* FMenuClear = nullptr;
  int32_t FUpdateCount = 0;
  TMessageSubscriptions FMessageSubscriptions;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<TShared> FShared = std::make_shared<TShared>();
  std::atomic<bool> FQueueThreadStopped{false};
  std::thread FQueueThread;
};

// The frame class; the palette blocks itself, so no blockable adapter is registered for it.
void RegisterEventLogFrameTypes();
