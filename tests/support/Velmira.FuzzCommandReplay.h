#pragma once
// What the fuzz targets of recorded commands share: the parameter read from the fuzzer's bytes
// as a recording hands it over, the command run as the command factory runs it (checked,
// executed, refreshed), and the history it leaves stepped back and forward again.

#include "core/Core.MemoryStream.h"
#include "core/Core.Stream.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "document/Core.DocumentData.h"
#include "files/events/Core.Events.Item.h"
#include "tests/support/Velmira.StandIn.Preferences.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

// False where the bytes are not a property stream the parameter takes.
inline bool LoadFuzzedParameter(TEventsItem& parameter, const uint8_t* data, size_t size) {
  TMemoryStream stream(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  try {
    return parameter.LoadFrom(&stream);
  } catch (const EStreamError&) {
    return false;
  }
}

// False where the command refuses the parameter or fails; a run is refreshed as the factory does.
inline bool RunFuzzedCommand(ICommand& command, const std::shared_ptr<IDocument>& document,
                             const std::shared_ptr<TEventsItem>& parameter) {
  const auto values = std::dynamic_pointer_cast<TCommandParameter>(parameter);
  if (command.CanExecute(document, values) != TCanExecuteResult::Ok) return false;
  if (!command.Execute(document, values)) return false;
  std::shared_ptr<IDocument> target = document;
  command.Update(target);
  return true;
}

inline void StepBackAndForward(TDocumentData& data) {
  THistoryItemRestoreOptions options;
  data.History().StepBack(options);
  data.History().StepForward(options);
}

// Preferences that keep a short history, as the commands that duplicate or make documents read.
inline std::shared_ptr<IPreferences> FuzzHistoryPreferences() {
  auto preferences = std::make_shared<TStandInPreferences>();
  preferences->SetValue(TPreferencesEntry::HistoryCount, TVariantValue(int32_t(8)));
  return preferences;
}

// One command a target may replay: its parameter's kind, the command made from the target's
// services, and the values skipped for being correct but slow under the sanitizers.
template <class TServices>
struct TFuzzCommandEntry {
  std::function<std::shared_ptr<TEventsItem>()> Parameter;
  std::function<std::shared_ptr<ICommand>(const TServices&)> Command;
  std::function<bool(const TEventsItem&)> TooSlow = [](const TEventsItem&) { return false; };
};

template <class P>
std::function<std::shared_ptr<TEventsItem>()> FuzzParameterOf() {
  return [] { return NewEventsItem<P>(); };
}

// Reads the entry's parameter from the bytes, runs its command over the document and steps the
// document's history back and forward; false where nothing ran.
template <class TServices>
bool ReplayFuzzedCommand(const TFuzzCommandEntry<TServices>& entry, const TServices& services,
                         const std::shared_ptr<IDocument>& document, const uint8_t* data, size_t size) {
  const std::shared_ptr<TEventsItem> parameter = entry.Parameter();
  if (!LoadFuzzedParameter(*parameter, data, size) || entry.TooSlow(*parameter)) return false;
  if (!RunFuzzedCommand(*entry.Command(services), document, parameter)) return false;
  StepBackAndForward(*document->Data());
  return true;
}
