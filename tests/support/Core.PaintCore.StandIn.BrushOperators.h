#pragma once
// Stand-ins of the brush types and methods, until they are built: objects that answer their
// id, created in the engine's order.

#include "paintcore/Core.PaintCore.BrushOperators.h"
#include "paintcore/Core.PaintCore.Registry.h"

#include <memory>
#include <vector>

class TStandInBrushType : public TPaintCoreBrushType {
public:
  explicit TStandInBrushType(TPaintCoreType id) : FID(id) {}
  TPaintCoreType ID() const override { return FID; }

private:
  TPaintCoreType FID;
};

class TStandInBrushMethod : public TPaintCoreBrushMethod {
public:
  explicit TStandInBrushMethod(TPaintCoreMethod id) : FID(id) {}
  TPaintCoreMethod ID() const override { return FID; }

private:
  TPaintCoreMethod FID;
};

// Circular .. Watercolor, ids 0 to 7.
inline std::vector<TPaintCoreBrushTypeClass> StandInBrushTypes() {
  std::vector<TPaintCoreBrushTypeClass> types;
  for (TPaintCoreType id = 0; id < 8; ++id)
    types.push_back([id](TPaintCoreRegistry&) { return std::make_unique<TStandInBrushType>(id); });
  return types;
}

// Cover .. Other, ids 0 to 8.
inline std::vector<TPaintCoreBrushMethodClass> StandInBrushMethods() {
  std::vector<TPaintCoreBrushMethodClass> methods;
  for (TPaintCoreMethod id = 0; id < 9; ++id)
    methods.push_back([id](TPaintCoreRegistry&) { return std::make_unique<TStandInBrushMethod>(id); });
  return methods;
}
