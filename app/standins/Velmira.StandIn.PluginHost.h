#pragma once
// Stand-in for the plug-in host service, until the host offers one: it records what the
// start-up and shut-down ask of it.

#include "app/standins/Velmira.StandIn.Recorder.h"

#include <vector>

namespace StandIn {

// A plug-in file or a folder of them; a failing item fails the registration only when
// ExceptionOnError is set.
struct TPluginRegisterItem {
  QString FileName;
  bool ExceptionOnError = false;
};

class IPluginHost {
public:
  virtual ~IPluginHost();
  virtual void Initialize() = 0;
  virtual void RegisterPlugins(const QString& cacheFileName, const std::vector<TPluginRegisterItem>& items) = 0;
  virtual void Release() = 0;
};

class TStandInPluginHost : public IPluginHost, public TStandInRecorder {
public:
  void Initialize() override;
  void RegisterPlugins(const QString& cacheFileName, const std::vector<TPluginRegisterItem>& items) override;
  void Release() override;
};

} // namespace StandIn

void RegisterStandInPluginHostTypes();
