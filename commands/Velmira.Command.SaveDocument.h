#pragma once
// File > Save and Save As: writes the active document through the file-format plug-in for
// the file name's extension. The existing file is kept safe: optionally as a backup for the
// length of the save, and always by writing beside it and renaming over it only once the
// plug-in succeeded. Recorded, so a document's events show where it was saved.

#include "commands/Velmira.Command.EventsItem.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.FileCommandParameters.h"
#include "core/contracts/Velmira.Interfaces.MostRecentlyUsed.h"
#include "core/contracts/Velmira.Interfaces.PluginHost.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "engine/base/ZTK.EnumSet.h"

#include <QString>

#include <cstdint>
#include <memory>

class TSaveDocumentCommandParameter : public TCommandEventsItem {
public:
  TSaveDocumentCommandParameter() = default;
  TSaveDocumentCommandParameter(QString fileName, TSaveDocumentCommandOptions options)
      : FileName(std::move(fileName)), Options(options) {}

  void SetDefaults() override { *this = TSaveDocumentCommandParameter(); }
  const TEventsPropertyList& Properties() const override;

  // The full path of the file to write.
  QString FileName;
  TSaveDocumentCommandOptions Options;
};

class TSaveDocumentCommand : public ICommand {
public:
  using Inject = TInject<IPluginHost, IMostRecentlyUsed, IPreferences>;
  TSaveDocumentCommand(std::shared_ptr<IPluginHost> pluginHost, std::shared_ptr<IMostRecentlyUsed> mru,
                       std::shared_ptr<IPreferences> preferences);

  // Refuses a target that is there but is no regular file (a folder, a pipe, a device) as an
  // invalid parameter, a protected recording as not supported and a name no plug-in writes
  // as a file format not supported.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // Raises when the file cannot be written in the target's folder; the old file, the
  // document and a backup copy are then left as they were.
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // Puts the file written into the recent-files list, also for a copy.
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  // The backup copy's name; empty when none was wanted or made.
  QString MakeBackup();
  bool Save(TDocumentData& data, TPluginHostSaveOptions options);

  QString FFileName;
  std::shared_ptr<IPluginHost> FPluginHost;
  std::shared_ptr<IMostRecentlyUsed> FMRU;
  std::shared_ptr<IPreferences> FPreferences;
};

void RegisterSaveDocumentCommand();
