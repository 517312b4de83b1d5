#pragma once
// The running call's session as a block keeps it from Initialize to Clear. A plug-in's
// threads may read it while the host sets it, so it is guarded.

#include <memory>
#include <mutex>

class IPluginHostSession;

class TPluginBlockSession {
public:
  void Set(const std::shared_ptr<IPluginHostSession>& session);
  void Reset();
  // Null outside a call.
  std::shared_ptr<IPluginHostSession> Get() const;

private:
  mutable std::mutex FLock;
  std::shared_ptr<IPluginHostSession> FSession;
};
