#pragma once
// The program's own VMD reader as an internal file-open plug-in: the plug-in host calls its
// entry function with the file of an open request; it runs the file loader, hands the
// document to the request and tells the user about files it cannot open.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.PluginHost.h"
#include "document/Core.Layer.h"
#include "files/plugins/Core.VMD.InternalPlugin.Instance.h"
#include "files/vmd/Core.VMD.Reader.Base.h"

#include <memory>

class ICheck;
class TFileLoader;
class TDocumentData;
class IDialogs;
class IErrorHandler;
class IFontsManager;
class ILocalization;
class IPluginHostSession;
class IPreferences;
class IProductInfo;
class IProgress;
struct TPluginMainBlock;

class TInternalPluginVMDReader : public IPluginHostInternalPlugin {
public:
  using Inject = TInject<ILocalization, IPluginHostSession, IDialogs, IErrorHandler, IProgress, ICheck, IFontsManager,
                         IPreferences, IProductInfo>;
  TInternalPluginVMDReader(std::shared_ptr<ILocalization> localization, std::shared_ptr<IPluginHostSession> session,
                           std::shared_ptr<IDialogs> dialogs, std::shared_ptr<IErrorHandler> errorHandler,
                           std::shared_ptr<IProgress> progress, std::shared_ptr<ICheck> check,
                           std::shared_ptr<IFontsManager> fontsManager, std::shared_ptr<IPreferences> preferences,
                           std::shared_ptr<IProductInfo> productInfo);
  ~TInternalPluginVMDReader() override;

  void Register(TPluginRegistry& registry) override;
  // Selector 2 with this plug-in's name opens the session's file; anything else is -4.
  int32_t Execute(const char* name, int32_t selector, TPluginMainBlock* mainBlock);
  // 0 when the document was handed to the session, -1 when the user was told why not.
  int32_t Open(const QString& fileName);
  // A missing font becomes the default font in Regular (false); a missing style the first
  // style the font has.
  bool ValidateFont(QString& font, TLayerFontStyle& style);

private:
  // A document read with errors, cut short or with layers that could not be read whole: tells
  // the user once which layers are damaged and marks it modified and damaged (its first save
  // over the file asks first). False for a sound document.
  bool MarkDamage(const TFileLoader& loader, const QString& fileName, TDocumentData& document);
  // reason: why the file was refused or could not be read, as the log has it.
  void ShowFailure(TFileLoaderVersion version, const QString& fileName, const QString& reason);
  void ShowMessages(const TReaderMessages& messages);
  QString Translate(const QString& text) const;

  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IPluginHostSession> FSession;
  std::shared_ptr<IDialogs> FDialogs;
  std::shared_ptr<IErrorHandler> FErrorHandler;
  std::shared_ptr<IProgress> FProgress;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<IFontsManager> FFontsManager;
  std::shared_ptr<IPreferences> FPreferences;
  std::shared_ptr<IProductInfo> FProductInfo;
  TVMDPluginInstance<TInternalPluginVMDReader> FInstance;
};
