#pragma once
// Holds an object's update bracket open for a scope, so that EndUpdate runs on every path,
// also when an exception passes.

#include "engine/ZTK.Persistent.h"

class TZTKUpdateBracket {
public:
  explicit TZTKUpdateBracket(TZTKPersistent& object) : FObject(object) { FObject.BeginUpdate(); }
  ~TZTKUpdateBracket() { FObject.EndUpdate(); }
  TZTKUpdateBracket(const TZTKUpdateBracket&) = delete;
  TZTKUpdateBracket& operator=(const TZTKUpdateBracket&) = delete;

private:
  TZTKPersistent& FObject;
};
