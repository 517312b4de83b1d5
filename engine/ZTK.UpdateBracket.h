#pragma once
// Scoped brackets of the persistent bases: an update bracket held open and an object lock held
// for a scope, released on every path, also when an exception passes.

#include "engine/base/ZTK.Persistent.h"

class TZTKUpdateBracket {
public:
  explicit TZTKUpdateBracket(TZTKPersistent& object) : FObject(object) { FObject.BeginUpdate(); }
  ~TZTKUpdateBracket() { FObject.EndUpdate(); }
  TZTKUpdateBracket(const TZTKUpdateBracket&) = delete;
  TZTKUpdateBracket& operator=(const TZTKUpdateBracket&) = delete;

private:
  TZTKPersistent& FObject;
};

// Holds a thread-persistent object's lock; Release lets it go early, Dismiss keeps it held
// for a caller that unlocks it later.
class TZTKObjectLock {
public:
  explicit TZTKObjectLock(TZTKThreadPersistent& object) : FObject(&object) { FObject->Lock(); }
  ~TZTKObjectLock() { Release(); }
  TZTKObjectLock(const TZTKObjectLock&) = delete;
  TZTKObjectLock& operator=(const TZTKObjectLock&) = delete;

  void Release() {
    if (FObject != nullptr) {
      FObject->Unlock();
      FObject = nullptr;
    }
  }
  void Dismiss() { FObject = nullptr; }

private:
  TZTKThreadPersistent* FObject;
};
