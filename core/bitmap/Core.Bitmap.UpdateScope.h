#pragma once
// Holds an engine object's update bracket open for a scope, closing it on every path.

#include "engine/ZTK.Persistent.h"

class TUpdateScope {
public:
  explicit TUpdateScope(TZTKPersistent& object);
  ~TUpdateScope();
  TUpdateScope(const TUpdateScope&) = delete;
  TUpdateScope& operator=(const TUpdateScope&) = delete;

private:
  TZTKPersistent& FObject;
};
