#pragma once
// The contract of a block factory: the object that serves one numbered block of host
// functions to plug-ins and refreshes it around every plug-in call; and the guard every
// entry of a block runs in, so that no exception crosses into plug-in code.

#include "core/Core.Logging.h"

#include <cstdint>
#include <exception>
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

// Runs one entry of the block record TRecord: answers what `work` answers, or `failure`
// after logging "{TRecord} entry: <exception>" when it raises.
template <class TRecord, class TResult, class TWork>
TResult PluginBlockEntry(const char* entry, TResult failure, TWork&& work) {
  try {
    return work();
  } catch (const std::exception& e) {
    TLog<TRecord>::Error(e, entry);
  } catch (...) {
    TLog<TRecord>::Error("%s: unknown exception", QString::fromLatin1(entry));
  }
  return failure;
}
