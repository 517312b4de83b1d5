#pragma once
// The contract of a block factory: the object that serves one numbered block of host
// functions to plug-ins and refreshes it around every plug-in call.

#include <cstdint>
#include <memory>

class IPluginHostSession;

class IPluginHostBlock {
public:
  virtual ~IPluginHostBlock();

  // Before every plug-in call: keeps the session and fills the block record.
  virtual void Initialize(const std::shared_ptr<IPluginHostSession>& session) = 0;
  // After every plug-in call: drops the session and any per-call state.
  virtual void Clear() = 0;
  virtual int32_t BlockId() const = 0;
  // The address of the packed block record; valid while the factory lives.
  virtual void* BlockPtr() = 0;
};
