#pragma once
// What the host block asks of the program beyond its services: the main window's native
// handle, the host version number and the text of the progress window.

#include "core/Core.Container.h"

#include <QString>

#include <cstdint>
#include <memory>

class IMainForm;
class ILocalization;
class IPluginHostSession;
class IProductInfo;

class IPluginHostBlockHelper {
public:
  virtual ~IPluginHostBlockHelper();
  // 0 when the main window has none.
  virtual uint64_t GetApplicationHandle() = 0;
  // "%d.%d%d" of major, minor and release read as a decimal number, times 1000, rounded
  // (7.0.8 gives 7080); 1000 when that fails.
  virtual int32_t GetHostVersion() = 0;
  // By the kind of the running entry point: "Reading document", "Writing document" or
  // "Processing command", translated.
  virtual QString GetProgressText() = 0;
};

class TPluginHostBlockHelper : public IPluginHostBlockHelper {
public:
  using Inject = TInject<IPluginHostSession, ILocalization, IMainForm, IProductInfo>;
  TPluginHostBlockHelper(std::shared_ptr<IPluginHostSession> session, std::shared_ptr<ILocalization> localization,
                         std::shared_ptr<IMainForm> mainForm, std::shared_ptr<IProductInfo> productInfo);
  ~TPluginHostBlockHelper() override;

  uint64_t GetApplicationHandle() override;
  int32_t GetHostVersion() override;
  QString GetProgressText() override;

  static int32_t HostVersion(int32_t major, int32_t minor, int32_t release);

private:
  std::shared_ptr<IPluginHostSession> FSession;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IMainForm> FMainForm;
  std::shared_ptr<IProductInfo> FProductInfo;
};
