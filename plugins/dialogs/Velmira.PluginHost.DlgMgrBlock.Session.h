#pragma once
// The dialog manager's session: which control every handle names. A handle carries the
// control's ID sign-extended to pointer width; IDs come from one process-wide counter and are
// never reused during a run. The maps are locked only while they are read or changed, never
// while a control is released.

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.Controls.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

class IPluginHostSession;

class TPluginDlgMgrSession {
public:
  TPluginDlgMgrSession();
  ~TPluginDlgMgrSession();
  TPluginDlgMgrSession(const TPluginDlgMgrSession&) = delete;
  TPluginDlgMgrSession& operator=(const TPluginDlgMgrSession&) = delete;

  void Initialize(const std::shared_ptr<IPluginHostSession>& session);
  // Releases every control not taken over, turns debug mode off and forgets the host session.
  void Clear();

  bool DebugMode() const;
  void SetDebugMode(bool value);

  int32_t ControlCount() const;
  // Files the control under the next ID and answers it; -1 for null.
  int32_t AddControl(const std::shared_ptr<IPluginControl>& control);
  // The ID a handle carries: -2 for null and for any value that is not a sign-extended
  // 32-bit ID (an ID no control has).
  static int32_t GetControlID(const void* handle);
  static void* HandleOf(int32_t id) { return reinterpret_cast<void*>(static_cast<intptr_t>(id)); }
  // The control under the ID as T; null when unknown or of another kind.
  template <class T>
  std::shared_ptr<T> GetControl(int32_t id) const {
    return std::dynamic_pointer_cast<T>(Find(id));
  }
  template <class T>
  std::shared_ptr<T> GetControl(const void* handle) const {
    return GetControl<T>(GetControlID(handle));
  }
  void RemoveControl(int32_t id);
  void ReleaseControl(int32_t id);
  // The control, now kept beyond the plug-in call; null when unknown or already taken over.
  std::shared_ptr<IPluginControl> TakeOwnership(int32_t id);
  // A host block of the running call; null outside one.
  void* GetHostBlock(int32_t blockId) const;
  // The host session of the running call; null outside one.
  std::shared_ptr<IPluginHostSession> HostSession() const;

private:
  std::shared_ptr<IPluginControl> Find(int32_t id) const;

  mutable std::mutex FLock;
  bool FDebugMode = false;
  std::map<int32_t, std::shared_ptr<IPluginControl>> FControls;
  std::set<int32_t> FOwned;
  std::shared_ptr<IPluginHostSession> FHostSession;
};
