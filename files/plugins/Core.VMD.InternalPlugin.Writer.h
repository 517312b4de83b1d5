#pragma once
// The program's own VMD writer as an internal file-save plug-in: the plug-in host calls its
// entry function for a save request; it writes the request's document with the file saver,
// as a version-5 file or, when the user asked for it, a version-4 compatibility file.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.PluginHost.h"
#include "files/plugins/Core.VMD.InternalPlugin.Instance.h"
#include "files/vmd/Core.VMD.FileSaver.h"

#include <memory>

class ICheck;
class IDialogs;
class IErrorHandler;
class ILocalization;
class IPluginHostSession;
class IPreferences;
class IProductInfo;
class IProgress;
struct TPluginMainBlock;

class TInternalPluginVMDWriter : public IPluginHostInternalPlugin {
public:
  using Inject =
      TInject<ILocalization, IPluginHostSession, ICheck, IDialogs, IErrorHandler, IProgress, IPreferences, IProductInfo>;
  TInternalPluginVMDWriter(std::shared_ptr<ILocalization> localization, std::shared_ptr<IPluginHostSession> session,
                           std::shared_ptr<ICheck> check, std::shared_ptr<IDialogs> dialogs,
                           std::shared_ptr<IErrorHandler> errorHandler, std::shared_ptr<IProgress> progress,
                           std::shared_ptr<IPreferences> preferences, std::shared_ptr<IProductInfo> productInfo);
  ~TInternalPluginVMDWriter() override;

  void Register(TPluginRegistry& registry) override;
  // Selector 2 or 3 with this plug-in's name saves the session's document; anything else is -4.
  int32_t Execute(const char* name, int32_t selector, TPluginMainBlock* mainBlock);
  // Writes the document of the current request, not whichever document is active: a save of
  // a background document or a recorded save names its own. 0 when written, -1 when the user
  // was told why not, -2 without a document.
  int32_t Save(const QString& fileName);

private:
  QString Translate(const QString& text) const;

  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IPluginHostSession> FSession;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<IDialogs> FDialogs;
  std::shared_ptr<IErrorHandler> FErrorHandler;
  std::shared_ptr<IProgress> FProgress;
  std::shared_ptr<IPreferences> FPreferences;
  std::shared_ptr<IProductInfo> FProductInfo;
  TVMDPluginInstance<TInternalPluginVMDWriter> FInstance;
};
