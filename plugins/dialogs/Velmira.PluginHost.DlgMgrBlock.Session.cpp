/*
 * Maps the integer IDs carried by plug-in handles to the controls they name. AddControl files a
 * control, lookups go through Find, and RemoveControl or ReleaseControl drops it; TakeOwnership
 * marks a control so that Clear leaves it alone. One mutex guards the maps, the debug flag and the
 * host session, and calls into controls or the host are made after it is unlocked.
 */
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.Session.h"

#include "plugins/Core.Plugin.Blocks.h"
#include "plugins/Core.Plugin.h"
#include "plugins/Velmira.PluginHost.Session.h"

#include <atomic>

namespace {

// Shared by the sessions of the process, so a handle issued by one does not name a different
// control in another.
std::atomic<int32_t>& ControlIDCounter() {
  static std::atomic<int32_t> counter{0};
  return counter;
}

}  // namespace

TPluginDlgMgrSession::TPluginDlgMgrSession() = default;

TPluginDlgMgrSession::~TPluginDlgMgrSession() { Clear(); }

void TPluginDlgMgrSession::Initialize(const std::shared_ptr<IPluginHostSession>& session) {
  std::lock_guard lock(FLock);
  FHostSession = session;
}

void TPluginDlgMgrSession::Clear() {
  // The IDs are gathered first because ReleaseControl locks FLock itself, which is not recursive,
  // and erases from the map walked here. Controls taken over stay filed, so their handles still
  // resolve afterwards.
  std::vector<int32_t> released;
  {
    std::lock_guard lock(FLock);
    for (const auto& [id, control] : FControls)
      if (!FOwned.contains(id))
        released.push_back(id);
  }
  for (int32_t id : released)
    ReleaseControl(id);
  // Declared before the lock and so destroyed after it: the last reference to the host session is
  // never dropped while FLock is held.
  std::shared_ptr<IPluginHostSession> hostSession;
  std::lock_guard lock(FLock);
  FDebugMode = false;
  hostSession.swap(FHostSession);
}

bool TPluginDlgMgrSession::DebugMode() const {
  std::lock_guard lock(FLock);
  return FDebugMode;
}

void TPluginDlgMgrSession::SetDebugMode(bool value) {
  std::lock_guard lock(FLock);
  FDebugMode = value;
}

int32_t TPluginDlgMgrSession::ControlCount() const {
  std::lock_guard lock(FLock);
  return static_cast<int32_t>(FControls.size());
}

int32_t TPluginDlgMgrSession::AddControl(const std::shared_ptr<IPluginControl>& control) {
  if (!control)
    return -1;
  // fetch_add answers the old value, so the first control gets 0 + 1 = 1; ID 0 would turn into a
  // null handle.
  const int32_t id = ControlIDCounter().fetch_add(1) + 1;
  std::lock_guard lock(FLock);
  FControls[id] = control;
  return id;
}

int32_t TPluginDlgMgrSession::GetControlID(const void* handle) {
  const auto value = reinterpret_cast<intptr_t>(handle);
  // With 64-bit pointers 0x100000005 truncates to 5, differs from the original and is refused
  // instead of naming control 5.
  if (value == 0 || value != static_cast<intptr_t>(static_cast<int32_t>(value)))
    return -2;
  return static_cast<int32_t>(value);
}

std::shared_ptr<IPluginControl> TPluginDlgMgrSession::Find(int32_t id) const {
  std::lock_guard lock(FLock);
  auto it = FControls.find(id);
  return it == FControls.end() ? nullptr : it->second;
}

void TPluginDlgMgrSession::RemoveControl(int32_t id) {
  // Outlives the lock below, so a control whose last reference this is gets destroyed with the
  // mutex free.
  std::shared_ptr<IPluginControl> removed;
  std::lock_guard lock(FLock);
  if (auto it = FControls.find(id); it != FControls.end()) {
    removed = std::move(it->second);
    FControls.erase(it);
  }
  FOwned.erase(id);
}

void TPluginDlgMgrSession::ReleaseControl(int32_t id) {
  // The local reference keeps the control alive for Release, while removal comes first so that its
  // handle no longer resolves during that call.
  const std::shared_ptr<IPluginControl> control = Find(id);
  RemoveControl(id);
  if (control)
    control->Release();
}

std::shared_ptr<IPluginControl> TPluginDlgMgrSession::TakeOwnership(int32_t id) {
  std::lock_guard lock(FLock);
  auto it = FControls.find(id);
  if (it == FControls.end() || FOwned.contains(id))
    return nullptr;
  FOwned.insert(id);
  return it->second;
}

std::shared_ptr<IPluginHostSession> TPluginDlgMgrSession::HostSession() const {
  std::lock_guard lock(FLock);
  return FHostSession;
}

void* TPluginDlgMgrSession::GetHostBlock(int32_t blockId) const {
  std::shared_ptr<IPluginHostSession> hostSession;
  {
    std::lock_guard lock(FLock);
    hostSession = FHostSession;
  }
  TPluginInterface* pluginInterface = hostSession ? hostSession->GetInterface() : nullptr;
  return pluginInterface ? pluginInterface->Blocks().GetBlockPtr(blockId) : nullptr;
}
