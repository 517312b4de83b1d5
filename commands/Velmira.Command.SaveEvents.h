#pragma once
// File > Save Events: writes the active document's recorded events into a VME event file.
// Not recorded.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Events.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "files/events/Core.Events.Protection.h"

#include <QString>

#include <memory>

class TSaveEventsCommandParameter : public TCommandParameter {
public:
  TSaveEventsCommandParameter(QString fileName, TEventsProtectionKind protection, bool embedPresets)
      : FileName(std::move(fileName)), Protection(protection), EmbedPresets(embedPresets) {}

  QString FileName;
  TEventsProtectionKind Protection = TEventsProtectionKind::None;
  // Carries the presets the events use inside the file.
  bool EmbedPresets = false;
};

class TSaveEventsCommand : public ICommand {
public:
  using Inject = TInject<IEventsSaver, IPreferences>;
  TSaveEventsCommand(std::shared_ptr<IEventsSaver> eventsSaver, std::shared_ptr<IPreferences> preferences)
      : FEventsSaver(std::move(eventsSaver)), FPreferences(std::move(preferences)) {}

  // Refuses a target that is there but is no regular file as an invalid parameter, and a
  // protected recording as not supported.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>&) override {}

private:
  std::shared_ptr<IEventsSaver> FEventsSaver;
  std::shared_ptr<IPreferences> FPreferences;
};

void RegisterSaveEventsCommand();
