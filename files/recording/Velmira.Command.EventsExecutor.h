#pragma once
// Replays recorded command parameters by running the same command again through the command
// factory. A recording is outside data: a command that writes a file runs only after the user
// confirmed its target, and a filter runs only when that plug-in is installed and takes the
// recorded amount of data. Refused items stay in the played list.

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.Events.h"

#include <QByteArray>

#include <functional>
#include <memory>

// Whether an installed filter plug-in of that name takes settings data of that many bytes.
using TEventsFilterCheck = std::function<bool(const QByteArray& name, int64_t dataSize)>;

class TCommandEventsExecutor : public IEventsExecutor {
public:
  // Without dialogs no user can confirm, so file-writing items are refused; without a filter
  // check every filter item is.
  TCommandEventsExecutor(std::shared_ptr<ICommandFactory> factory, std::shared_ptr<IDialogs> dialogs,
                         TEventsFilterCheck filterCheck);

  TEventsExecutorOptions GetOptions() override { return {}; }
  bool CanExecute(TEventsItem& item) override;
  bool Execute(const std::shared_ptr<TEventsItem>& item) override;

private:
  bool Allowed(const TEventsItem& item, TCommandName name);
  bool ConfirmFile(const TEventsItem& item);

  std::shared_ptr<ICommandFactory> FFactory;
  std::shared_ptr<IDialogs> FDialogs;
  TEventsFilterCheck FFilterCheck;
};
