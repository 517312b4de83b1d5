/*
 * Shows log lines in a list as they are logged. A hook on the logger puts lines that pass the
 * filter into a queue, a worker thread empties the queue in batches, and the main thread turns
 * each batch into rows. The filter and the queue live in FShared, which the hook holds as well as
 * the frame. The filter acts when a line arrives, so changing it neither hides rows already shown
 * nor brings back dropped lines. Shutdown has to follow the same path: hook, queue, then worker.
 */
#include "ui/palettes/EventLogFrameUnit.h"

#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/OVT.FMX.ListBox.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/palettes/Velmira.Palettes.FrameAccess.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <optional>

namespace {

using S = TZTKLoggerSeverity;

// This array and EventLogKeys run in parallel: the key at an index belongs to the severity at that
// index, so a new severity needs an entry at the same place in both.
constexpr std::array<S, 4> EventLogSeverities{S::Error, S::Warning, S::Info, S::Verbose};
constexpr std::array<const char*, 4> EventLogKeys{"EventLog.Error", "EventLog.Warning", "EventLog.Info",
                                                  "EventLog.Verbose"};

// A Boolean of the session: a number (0 false, any other true) or the words True and False.
std::optional<bool> SessionBoolean(const QString& text) {
  // SaveSession writes numbers: "-1" parses as non-zero and gives true, "0" gives false. Text that
  // is neither number nor word, such as "maybe", gives no value, and LoadSession then keeps its
  // default.
  bool number = false;
  const qlonglong value = text.trimmed().toLongLong(&number);
  if (number)
    return value != 0;
  if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
    return true;
  if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
    return false;
  return std::nullopt;
}

} // namespace

// The enumerator's value is the image index, so the image list has to follow the order of the
// enumeration. The same value picks the slot in FSeverityIcons.
int EventLogSeverityImage(TZTKLoggerSeverity severity) { return int(severity); }

// ============================================================================================
// TEventLogFrame - Creation
// ============================================================================================

TEventLogFrame::TEventLogFrame(TContainer& container, QWidget* parent)
    : TPaletteFrame(TOVTDockFrameStyle::Palette, QStringLiteral("eventlog"), QStringLiteral("TEventLogFrame"),
                    container, parent) {
  FMessenger = Inject<IMessenger>();
  CreateControls();
  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) { MessageListener(message); },
                    {MessageClassOf<TStartupShutdownTaskExecutedMessage>(),
                     MessageClassOf<TPreferencesEntryChangedMessage>()});
  // Started after CreateControls, since each batch ends up in FLogView. The thread runs a member
  // function of this frame and must be joined before the frame goes; destroying a joinable
  // std::thread ends the program.
  FQueueThread = std::thread([this] { Execute(); });
  // Called on every logging thread, before the logger's own filter: only a look at the filter
  // and an append to the queue, which the call keeps alive even while the palette goes.
  if (const std::shared_ptr<TLog<>> log = TLog<>::Installed())
    log->SetOnNewMsg([shared = FShared](const TLogMsg& msg) {
      if (shared->Severities.load(std::memory_order_relaxed).Contains(msg.Severity))
        shared->Queue.Enqueue(msg, WaitInfinite);
    });
}

TEventLogFrame::~TEventLogFrame() {
  UnsubscribeMessages(FMessageSubscriptions, *FMessenger);
  if (const std::shared_ptr<TLog<>> log = TLog<>::Installed())
    log->SetOnNewMsg(nullptr);
  // Closing drops what waits and ends the worker; its last batch may still wait for the main
  // thread, which is served meanwhile.
  FShared->Queue.Close();
  // A plain join here could wait for ever, as the worker may be inside TMainThread::Synchronize,
  // waiting for this very thread. The join follows once the worker has set its flag and has little
  // left to do.
  TMainThread::ServeUntil([this] { return FQueueThreadStopped.load(std::memory_order_acquire); });
  FQueueThread.join();
  UnblockPalette();
}

void TEventLogFrame::CreateControls() {
  setWindowTitle(_(QStringLiteral("EventLog")));
  resize(230, 120);
  setMinimumSize(230, 130);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  auto* top = new QWidget(this);
  top->setObjectName(QStringLiteral("TopLayout"));
  top->setFixedHeight(22);
  auto* topLayout = new QHBoxLayout(top);
  topLayout->setContentsMargins(0, 0, 0, 0);
  topLayout->setSpacing(0);
  auto* label = new TOVTLabel(_(QStringLiteral("Filter:")), top);
  label->setObjectName(QStringLiteral("Label1"));
  label->setFixedWidth(36);
  topLayout->addWidget(label);
  // Left to right: errors, information, warnings, details.
  const std::pair<const char*, S> buttons[] = {
      {"ErrorBtn", S::Error}, {"InfoBtn", S::Info}, {"WarningBtn", S::Warning}, {"VerboseBtn", S::Verbose}};
  for (const auto& [name, severity] : buttons) {
    auto* button = new TOVTTransparentSpeedButton(top);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(22, 22);
    button->setCheckable(true);
    connect(button, &QAbstractButton::clicked, this, &TEventLogFrame::FilterBtnClick);
    topLayout->addWidget(button);
    // Stored by severity and not by position on screen, so the buttons can be rearranged without
    // touching the filter code.
    FFilterButtons[std::size_t(severity)] = button;
  }
  topLayout->addStretch(1);
  layout->addWidget(top);
  // Needs the filter buttons, which it looks up by severity, but not the list, which is created
  // next.
  TakeImages();

  FLogView = new TOVTListBox(this);
  FLogView->setObjectName(QStringLiteral("LogView"));
  FLogView->setAlternatingRowColors(true);
  // Lets Qt assume that all rows have the same size, so it need not measure each one in a long
  // list.
  FLogView->setUniformItemSizes(true);
  layout->addWidget(FLogView, 1);

  TOVTPopupMenu* menu = CreatePopupMenu({});
  FMenuClear = menu->addAction(_(QStringLiteral("Clear")));
  FMenuClear->setObjectName(QStringLiteral("MenuClear"));
  connect(FMenuClear, &QAction::triggered, this, &TEventLogFrame::MenuClearClick);
}

void TEventLogFrame::TakeImages() {
  const TOVTImageList images = Images(TPaletteImages::EventLog);
  for (std::size_t i = 0; i < FSeverityIcons.size(); ++i)
    FSeverityIcons[i] = images.Icon(EventLogSeverityImage(TZTKLoggerSeverity(i)));
  for (const S severity : EventLogSeverities)
    SetButtonImage(*FilterButton(severity), images, EventLogSeverityImage(severity));
}

void TEventLogFrame::StyleChanged() {
  TakeImages();
  FLogView->setUpdatesEnabled(false);
  for (int row = 0; row < FLogView->count(); ++row) {
    QListWidgetItem* item = FLogView->item(row);
    // ProcessLogMsgs stores the severity as UserType plus its value, and the subtraction gets it
    // back: 1002 less 1000 is 2. A type below UserType would wrap to a huge unsigned number and
    // fail the range test.
    const std::size_t severity = std::size_t(item->type() - QListWidgetItem::UserType);
    if (severity < FSeverityIcons.size())
      item->setIcon(FSeverityIcons[severity]);
  }
  FLogView->setUpdatesEnabled(true);
}

// ============================================================================================
// TEventLogFrame - Session and filter
// ============================================================================================

bool TEventLogFrame::LoadSession(const TSessionValues* values) {
  if (!values)
    return false;
  // Details stay hidden unless the session asks for them. Each readable entry overrides its own
  // severity: EventLog.Info at 0 and EventLog.Verbose at -1, with no other entries, leave errors,
  // warnings and details.
  TLogSeverities severities{S::Error, S::Warning, S::Info};
  for (std::size_t i = 0; i < EventLogKeys.size(); ++i) {
    const auto found = values->find(QString::fromLatin1(EventLogKeys[i]));
    if (found == values->end())
      continue;
    if (const std::optional<bool> shown = SessionBoolean(found->second)) {
      if (*shown)
        severities.Include(EventLogSeverities[i]);
      else
        severities.Exclude(EventLogSeverities[i]);
    }
  }
  // The new filter applies to the next logged lines, but the buttons are not touched here;
  // UpdateButtons sets them when the SessionInit message arrives.
  FShared->Severities.store(severities, std::memory_order_relaxed);
  return true;
}

bool TEventLogFrame::SaveSession(TSessionValues* values) {
  if (!values)
    return false;
  const TLogSeverities severities = Severities();
  for (std::size_t i = 0; i < EventLogKeys.size(); ++i)
    (*values)[QString::fromLatin1(EventLogKeys[i])] =
        severities.Contains(EventLogSeverities[i]) ? QStringLiteral("-1") : QStringLiteral("0");
  return true;
}

void TEventLogFrame::FilterBtnClick() {
  if (FUpdateCount > 0)
    return;
  TUpdateGuard guard(FUpdateCount);
  // The set is rebuilt from all four buttons instead of changing one member, so it matches what
  // the buttons show after the click.
  TLogSeverities severities;
  for (const S severity : EventLogSeverities)
    if (FilterButton(severity)->isChecked())
      severities.Include(severity);
  FShared->Severities.store(severities, std::memory_order_relaxed);
}

void TEventLogFrame::UpdateButtons() {
  TUpdateGuard guard(FUpdateCount);
  const TLogSeverities severities = Severities();
  // Qt's setChecked does not emit clicked, so this does not lead back into FilterBtnClick.
  for (const S severity : EventLogSeverities)
    FilterButton(severity)->setChecked(severities.Contains(severity));
}

void TEventLogFrame::MenuClearClick() {
  if (FUpdateCount > 0)
    return;
  TUpdateGuard guard(FUpdateCount);
  // Removes rows only; lines still waiting in the queue appear afterwards.
  FLogView->clear();
}

void TEventLogFrame::MessageListener(const TMessageBase& message) {
  if (const auto* task = dynamic_cast<const TStartupShutdownTaskExecutedMessage*>(&message)) {
    if (task->Value() == TStartupShutdownTask::SessionInit)
      Synchronize([this] { UpdateButtons(); });
  } else if (const auto* entry = dynamic_cast<const TPreferencesEntryChangedMessage*>(&message)) {
    if (entry->Value() == TPreferencesEntry::Style)
      Synchronize([this] { StyleChanged(); });
  }
}

// ============================================================================================
// TEventLogFrame - Delivery
// ============================================================================================

void TEventLogFrame::Execute() {
  // Whatever has queued up is taken in one swap and goes in one call, in order.
  std::deque<TLogMsg> batch;
  // Waits until there are lines or the queue is closed. A result other than wrSignaled ends the
  // loop and with it the thread.
  while (FShared->Queue.DequeueAll(batch, WaitInfinite) == TWaitResult::wrSignaled) {
    // The batch goes by reference and is cleared on the next line, so the main thread must be done
    // with it when this call returns. Lines logged meanwhile gather in the queue for the next
    // batch.
    TMainThread::Synchronize([this, &batch] { ProcessLogMsgs(batch); });
    batch.clear();
  }
  // Set before the wake-up, or the waiting destructor could wake, find the flag still false and go
  // back to waiting. The release pairs with the acquire there.
  FQueueThreadStopped.store(true, std::memory_order_release);
  TMainThread::WakeServing();
}

// Keeps the list at MaxLines rows or fewer. If MaxLines were 100, a batch of 130 would skip 30 and
// add 100; with 40 rows already there the count would be 140, and the 40 oldest would be removed.
void TEventLogFrame::ProcessLogMsgs(const std::deque<TLogMsg>& messages) {
  const std::array<QIcon, 4>& icons = FSeverityIcons;
  // Of a batch longer than the list keeps, only its last lines would stay.
  const std::size_t skipped = messages.size() > std::size_t(MaxLines) ? messages.size() - MaxLines : 0;
  FLogView->setUpdatesEnabled(false);
  for (auto msg = messages.begin() + std::ptrdiff_t(skipped); msg != messages.end(); ++msg) {
    const std::size_t severity = std::size_t(msg->Severity);
    // Created without a list, so the icon is set before the row is inserted; addItem then gives
    // the item to the list, which deletes it. The item type keeps the severity for StyleChanged.
    auto* item = new QListWidgetItem(msg->Msg, nullptr, QListWidgetItem::UserType + int(severity));
    if (severity < icons.size())
      item->setIcon(icons[severity]);
    FLogView->addItem(item);
  }
  // The oldest lines go first, in one removal.
  const int surplus = FLogView->count() - MaxLines;
  if (surplus > 0)
    FLogView->model()->removeRows(0, surplus);
  FLogView->setUpdatesEnabled(true);
  FLogView->scrollToBottom();
}

void RegisterEventLogFrameTypes() { RegisterPaletteFrameClass<TEventLogFrame>(QStringLiteral("TEventLogFrame")); }
