/*
 * Guards one shared session pointer; Get returns a copy, so a session being read outlives a Reset
 * on another thread.
 */
#include "plugins/blocks/Velmira.PluginHost.BlockSession.h"

void TPluginBlockSession::Set(const std::shared_ptr<IPluginHostSession>& session) {
  std::lock_guard lock(FLock);
  FSession = session;
}

void TPluginBlockSession::Reset() {
  std::lock_guard lock(FLock);
  FSession.reset();
}

std::shared_ptr<IPluginHostSession> TPluginBlockSession::Get() const {
  std::lock_guard lock(FLock);
  return FSession;
}
