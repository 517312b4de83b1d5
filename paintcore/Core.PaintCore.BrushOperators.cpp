/*
 * Builds the brush types and methods from lists of factories, owns them until destruction and
 * looks them up by id. Initialize must run first; the lookups and list getters throw before it.
 */
#include "paintcore/Core.PaintCore.BrushOperators.h"

#include "core/Core.InvalidOperation.h"

TPaintCoreBrushOperators::~TPaintCoreBrushOperators() {
  // The explicit order means a method's destructor still finds the types alive.
  FMethods.clear();
  FTypes.clear();
}

void TPaintCoreBrushOperators::Initialize(std::span<const TPaintCoreBrushTypeClass> types,
                                          std::span<const TPaintCoreBrushMethodClass> methods) {
  if (FInitialized) throw EInvalidOperation("Brush operators already initialized");
  // The objects made before a failing constructor belong to the operators from then on.
  FInitialized = true;
  // Each object is stored before the next factory runs. If the third type throws, two types
  // remain, no method exists, and a retry is refused.
  for (const TPaintCoreBrushTypeClass& type : types) FTypes.push_back(type(FRegistry));
  for (const TPaintCoreBrushMethodClass& method : methods) FMethods.push_back(method(FRegistry));
}

void TPaintCoreBrushOperators::CheckInitialized() const {
  if (!FInitialized) throw EInvalidOperation("Brush operators not initialized");
}

TPaintCoreBrushType* TPaintCoreBrushOperators::GetType(TPaintCoreType id) const {
  CheckInitialized();
  // A linear scan, so with duplicate ids the earlier entry hides the later one.
  for (const auto& type : FTypes)
    if (type->ID() == id) return type.get();
  return nullptr;
}

TPaintCoreBrushMethod* TPaintCoreBrushOperators::GetMethod(TPaintCoreMethod id) const {
  CheckInitialized();
  for (const auto& method : FMethods)
    if (method->ID() == id) return method.get();
  return nullptr;
}

std::vector<TPaintCoreBrushType*> TPaintCoreBrushOperators::Types() const {
  CheckInitialized();
  std::vector<TPaintCoreBrushType*> result;
  // The pointers are borrowed: they stay valid only while the operators live.
  for (const auto& type : FTypes) result.push_back(type.get());
  return result;
}

std::vector<TPaintCoreBrushMethod*> TPaintCoreBrushOperators::Methods() const {
  CheckInitialized();
  std::vector<TPaintCoreBrushMethod*> result;
  for (const auto& method : FMethods) result.push_back(method.get());
  return result;
}
