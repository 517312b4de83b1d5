#pragma once
// The host block (id 1000): who is hosting the plug-in and the services that belong to no
// document: painting colours, the call's caption, the filter's settings, progress, the
// colour dialog, the product name, the main window, screen scaling, the largest document,
// the pointer and the preferences. Its address also stands in the main block.

#include "core/Core.Container.h"
#include "plugins/Velmira.PluginHost.Block.h"
#include "plugins/velmira_plugin.h"

#include <QByteArray>

#include <memory>
#include <mutex>

class IColorDialog;
class IColors;
class IMainForm;
class IPluginHostBlockHelper;
class IPluginHostFilterData;
class IPluginHostStringBuffer;
class IPreferences;
class IProductInfo;
class IProgress;
class IScreen;

inline constexpr int32_t PluginMaxDocumentSize = 25000;

// The services the host block reaches; any may be missing, which its entries answer as a failure.
struct TPluginHostBlockServices {
  std::shared_ptr<IPluginHostStringBuffer> StringBuffer;
  std::shared_ptr<IProgress> Progress;
  std::shared_ptr<IColors> Colors;
  std::shared_ptr<IColorDialog> ColorDialog;
  std::shared_ptr<IPluginHostFilterData> FilterData;
  std::shared_ptr<IMainForm> MainForm;
  std::shared_ptr<IScreen> Screen;
  std::shared_ptr<IPreferences> Preferences;
  std::shared_ptr<IProductInfo> ProductInfo;
  std::shared_ptr<IPluginHostBlockHelper> HostHelper;
};

class TPluginHostBlockFactory : public IPluginHostBlock {
public:
  using Inject = TInject<IPluginHostStringBuffer, IProgress, IColors, IColorDialog, IPluginHostFilterData, IMainForm,
                         IScreen, IPreferences, IProductInfo, IPluginHostBlockHelper>;
  TPluginHostBlockFactory(std::shared_ptr<IPluginHostStringBuffer> stringBuffer, std::shared_ptr<IProgress> progress,
                          std::shared_ptr<IColors> colors, std::shared_ptr<IColorDialog> colorDialog,
                          std::shared_ptr<IPluginHostFilterData> filterData, std::shared_ptr<IMainForm> mainForm,
                          std::shared_ptr<IScreen> screen, std::shared_ptr<IPreferences> preferences,
                          std::shared_ptr<IProductInfo> productInfo, std::shared_ptr<IPluginHostBlockHelper> hostHelper);
  explicit TPluginHostBlockFactory(TPluginHostBlockServices services);
  ~TPluginHostBlockFactory() override;

  // Keeps the session, fills the record and stores its address in the main block.
  void Initialize(const std::shared_ptr<IPluginHostSession>& session) override;
  // Hides the progress window when this block opened it, and drops the session.
  void Clear() override;
  int32_t BlockId() const override { return PLUGIN_BLOCK_HOST; }
  void* BlockPtr() override { return &FBlock; }

  TPluginHostBlock& Block() { return FBlock; }

private:
  void Fill();
  // The session of the running call; raises outside one, so that entries that need it fail.
  std::shared_ptr<IPluginHostSession> Session();
  // The running entry point's name, the key of its filter data; empty outside a call.
  QByteArray SessionName();

  static TColorRGB8 GetFGColor();
  static TColorRGB8 GetBGColor();
  static int32_t SetCursor(int32_t cursor);
  static const char16_t* GetFilterName();
  static int32_t SetFilterName(const char16_t* newName);
  static int32_t GetFilterData(void* data, uint32_t size);
  static int32_t SetFilterData(const void* data, uint32_t size);
  static int32_t UpdateProgressBar(void* document, uint8_t percent);
  static int32_t ShowColorSelector(TColorRGB8* color, const char16_t* caption);
  static const char16_t* GetFullName();
  static TPluginRect GetWindowRect();
  static TPluginPoint GetDpiScaling();
  static TPluginSize GetMaxDocumentSize();
  static TPluginPoint GetCursorPos();
  static int32_t GetPreference(int32_t entry);

  alignas(8) TPluginHostBlock FBlock{};
  // Guards the session and the progress flag: plug-ins may report progress from many threads.
  std::mutex FLock;
  std::shared_ptr<IPluginHostSession> FSession;
  bool FProgressShown = false;
  TPluginHostBlockServices FServices;
};
