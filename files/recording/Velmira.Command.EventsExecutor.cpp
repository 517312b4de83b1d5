/*
 * Decides whether a recorded item may run and, if so, hands it to the command factory. Execute
 * first finds the command name for the item's type, then asks Allowed, which lets most commands
 * pass, sends the file-writing ones through ConfirmFile and holds filters against the filter
 * check. Each refusal is logged and returned as false, before the factory is called.
 */
#include "files/recording/Velmira.Command.EventsExecutor.h"

#include "core/Core.Logging.h"
#include "core/base/Core.TypeName.h"
#include "files/events/Core.Events.Factory.h"

#include <optional>

namespace {
// The modal result of the Yes button.
constexpr int ModalResultYes = 6;

// The value of the item's property of that name, when it has one.
std::optional<TEventsPropertyValue> PropertyValue(const TEventsItem& item, const QString& name) {
  // A property that has the name but no reader is passed over, so the result is empty just as for
  // an unknown name.
  for (const TEventsProperty& property : item.Properties())
    if (property.Name == name && property.Read)
      return property.Read(item);
  return std::nullopt;
}

// Accepts wide text or UTF-8 bytes. A missing property and a value of another type both give an
// empty string, which the callers treat as no value.
QString TextValue(const TEventsItem& item, const QString& name) {
  const std::optional<TEventsPropertyValue> value = PropertyValue(item, name);
  if (!value)
    return {};
  if (const auto* text = std::get_if<QString>(&*value))
    return *text;
  if (const auto* bytes = std::get_if<QByteArray>(&*value))
    return QString::fromUtf8(*bytes);
  return {};
}
}  // namespace

TCommandEventsExecutor::TCommandEventsExecutor(std::shared_ptr<ICommandFactory> factory,
                                               std::shared_ptr<IDialogs> dialogs, TEventsFilterCheck filterCheck)
    : FFactory(std::move(factory)), FDialogs(std::move(dialogs)), FFilterCheck(std::move(filterCheck)) {}

// Execute makes the same cast, so an item accepted here reaches the factory with its parameters.
bool TCommandEventsExecutor::CanExecute(TEventsItem& item) { return dynamic_cast<TCommandParameter*>(&item) != nullptr; }

bool TCommandEventsExecutor::ConfirmFile(const TEventsItem& item) {
  const QString target = TextValue(item, QStringLiteral("FileName"));
  if (target.isEmpty()) {
    TLog<TCommandEventsExecutor>::Warning("Refused events item %s: no file to confirm", TypeName(typeid(item)));
    return false;
  }
  // Tested before the question is asked, as there may be no dialogs at all; silence must count as
  // a refusal.
  if (!FDialogs) {
    TLog<TCommandEventsExecutor>::Warning("Refused events item %s: nobody can confirm writing %s",
                                          TypeName(typeid(item)), target);
    return false;
  }
  const int answer = FDialogs->MessageBox(
      QStringLiteral("The recording wants to write the file \"%1\". Do you allow it?").arg(target),
      TMsgDlgType::Confirmation, {TMsgDlgBtn::Yes, TMsgDlgBtn::No});
  // Only Yes permits the write; No or any other result falls through to the refusal.
  if (answer == ModalResultYes)
    return true;
  TLog<TCommandEventsExecutor>::Warning("Refused events item %s: writing %s was not allowed", TypeName(typeid(item)),
                                        target);
  return false;
}

// Commands without a case of their own are allowed, so a new command that writes files needs a
// case here before the user is asked about it.
bool TCommandEventsExecutor::Allowed(const TEventsItem& item, TCommandName name) {
  switch (name) {
  case TCommandName::SaveDocument:
  case TCommandName::SaveEvents:
    return ConfirmFile(item);
  case TCommandName::ApplyFilter: {
    const QByteArray filter = TextValue(item, QStringLiteral("FilterName")).toUtf8();
    const std::optional<TEventsPropertyValue> data = PropertyValue(item, QStringLiteral("FilterData"));
    const auto* bytes = data ? std::get_if<QByteArray>(&*data) : nullptr;
    // FFilterCheck is tested before it is called because calling an empty std::function throws.
    // Data of zero length still counts as present and is left to the check to judge.
    if (!filter.isEmpty() && bytes && FFilterCheck && FFilterCheck(filter, bytes->size()))
      return true;
    TLog<TCommandEventsExecutor>::Warning("Refused events item %s: no installed filter %s takes its data",
                                          TypeName(typeid(item)), QString::fromUtf8(filter));
    return false;
  }
  default:
    return true;
  }
}

bool TCommandEventsExecutor::Execute(const std::shared_ptr<TEventsItem>& item) {
  // The key is asked for only once the type is known to be registered; an unregistered type and a
  // key without a command both end as unknown.
  const std::optional<TCommandName> name =
      IsEventsItemRegistered(typeid(*item)) ? EventsItemIdToCommandName(GetEventsItemKey(*item)) : std::nullopt;
  if (!name) {
    TLog<TCommandEventsExecutor>::Warning("Unknown events item %s", TypeName(typeid(*item)));
    return false;
  }
  if (!Allowed(*item, *name))
    return false;
  TLog<TCommandEventsExecutor>::Info("Executing events item %s", TypeName(typeid(*item)));
  // The user has already been asked by now, so the command can run silently. The true that follows
  // means the command was handed over, not that it succeeded.
  FFactory->Execute(CommandNameToString(*name), std::dynamic_pointer_cast<TCommandParameter>(item),
                    TCommandOptions{TCommandOption::IgnoreBlockedUserInteraction, TCommandOption::ExecuteSynchronous,
                                    TCommandOption::Silent});
  return true;
}
