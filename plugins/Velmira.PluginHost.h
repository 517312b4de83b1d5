#pragma once
// The plug-in host service. Every call into a plug-in runs in one frame: the session is set
// up, every block factory is initialised with it in registration order, the plug-in is
// called (library plug-ins with floating-point exceptions masked), and every block and the
// session are cleared again; then what the call changed in its document is published. Calls
// never overlap: one guard admits one call at a time.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.PluginHost.h"
#include "plugins/Core.Plugin.Registry.h"

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class ILocalization;
class IMessenger;
class IPluginHostBlock;
class IPluginHostSelection;
class IPluginHostSession;
class IPluginHostStringBuffer;
class IPluginHostUndo;
class TDocumentData;
class TPixelLayer;
class TPluginCollector;
class TPluginMenuItems;
struct TPluginHostCall;

// Records in the document what a plug-in call's details say it changed beyond what the document
// model records itself: pixels and masks a plug-in writes through the data blocks bypass it.
void RecordPluginCallChanges(TDocumentData& document, TPluginHostApplyDetails details);

// The names the register block refuses.
inline const char* const PluginHostRefusedNames[] = {"VELMIRA_FORMAT_READORA", "VELMIRA_FORMAT_WRITEORA",
                                                     "VELMIRA_EXTENSION_EXIF", "VELMIRA_EXTENSION_BOOSTER"};

class TPluginHost : public IPluginHost {
public:
  using Inject = TInject<TAll<IPluginHostBlock>, IMessenger, ILocalization, IPluginHostStringBuffer, TPluginMenuItems,
                         IPluginHostSession, IPluginHostUndo, IPluginHostSelection>;
  TPluginHost(std::vector<std::shared_ptr<IPluginHostBlock>> customBlocks, std::shared_ptr<IMessenger> messenger,
              std::shared_ptr<ILocalization> localization, std::shared_ptr<IPluginHostStringBuffer> stringBuffer,
              std::shared_ptr<TPluginMenuItems> menuItems, std::shared_ptr<IPluginHostSession> session,
              std::shared_ptr<IPluginHostUndo> undo, std::shared_ptr<IPluginHostSelection> selection);
  ~TPluginHost() override;

  void Initialize() override;
  void Show() override;
  void Release() override;
  TPluginInterface* GetInterface() override;
  std::shared_ptr<IPluginHostBlock> GetBlock(const std::type_info& blockClass) override;
  void RegisterPlugins(const QString& cacheFileName, const std::vector<TPluginRegisterItem>& items) override;
  bool IsSupported(const QByteArray& name) override;
  bool SupportsFormat(TPluginHostFormatKind kind, const QString& fileName) override;
  bool SupportsDocument(const QByteArray& name, IDocument* document) override;
  std::unique_ptr<TDocumentData> OpenDocument(const QString& fileName) override;
  std::unique_ptr<TDocumentData> ImportDocument(const QByteArray& name) override;
  bool SaveDocument(TDocumentData* document, const QString& fileName, TPluginHostSaveOptions options) override;
  TPluginHostApplyResult ApplyFilter(TDocumentData* document, const QByteArray& name,
                                     TPluginHostApplyOptions options) override;
  void ShowAbout(const QByteArray& name) override;
  void SendSelector(const QByteArray& name, int32_t selector) override;
  void UpdateMenu(const QByteArray& filterName) override;

  // The registry item reading (Open) or writing (Save) files of the name's extension, or null.
  TPluginRegistryItem* FindFormatPlugin(TPluginHostFormatKind kind, const QString& fileName);
  // Whether the layer's colour mode, from its format and impasto, is among the modes.
  static bool SupportsColorMode(TPluginColorModes colorModes, const TPixelLayer& layer);

private:
  // Admits one plug-in call at a time. A call from the commands waits for a running one; a
  // call from the user interface is skipped while another runs, since that call may itself
  // be waiting for the user interface. A call made from inside a call is refused.
  class TCallGuard {
  public:
    enum class TMode : uint8_t { Wait, Skip };
    TCallGuard(TPluginHost& host, TMode mode, const char* operation);
    ~TCallGuard();
    TCallGuard(const TCallGuard&) = delete;
    TCallGuard& operator=(const TCallGuard&) = delete;
    bool Admitted() const { return FLock.owns_lock(); }

  private:
    TPluginHost& FHost;
    std::unique_lock<std::mutex> FLock;
  };

  QString Translate(const QString& text) const;
  void BeginPluginCall(const TPluginHostCall& call);
  // Clears every block and the session, logging each failure; answers the first.
  std::exception_ptr EndPluginCall();
  // Runs `body` between BeginPluginCall and EndPluginCall; a failure of the body passes on
  // after the frame ended, otherwise the first failure of ending it. What the call changed in
  // its document is published once the frame ended without a failure.
  template <class TBody>
  auto Frame(const TPluginHostCall& call, TBody&& body) -> decltype(body());
  bool CallPlugin(const TPluginRegistryItem& item, int32_t selector);
  // The item under the name when the name may be called.
  TPluginRegistryItem* Supported(const QByteArray& name);
  void ConvertTextLayer(TDocumentData& document);
  std::unique_ptr<TDocumentData> ReadDocument(const TPluginRegistryItem& item, const QString& caption,
                                              const QString& fileName, const QString& newUndoEntry);

  bool FInitialized = false;
  std::unique_ptr<TPluginInterface> FInterface;
  std::unique_ptr<TPluginCollector> FCollector;
  std::vector<std::shared_ptr<IPluginHostBlock>> FCustomBlocks;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IPluginHostStringBuffer> FStringBuffer;
  std::shared_ptr<TPluginMenuItems> FMenuItems;
  std::shared_ptr<IPluginHostSession> FSession;
  std::shared_ptr<IPluginHostUndo> FUndo;
  std::shared_ptr<IPluginHostSelection> FSelection;

  std::mutex FCallLock;
  std::atomic<std::thread::id> FCallThread{};
};
