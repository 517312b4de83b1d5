#pragma once
// The brush types and methods of the engine, created once and found by id.

#include "paintcore/Core.PaintCore.BrushMethod.h"
#include "paintcore/Core.PaintCore.BrushType.h"

#include <memory>
#include <span>
#include <vector>

class TPaintCoreRegistry;

class TPaintCoreBrushOperators {
public:
  explicit TPaintCoreBrushOperators(TPaintCoreRegistry& registry) : FRegistry(registry) {}
  // Frees the methods, then the types.
  ~TPaintCoreBrushOperators();
  TPaintCoreBrushOperators(const TPaintCoreBrushOperators&) = delete;
  TPaintCoreBrushOperators& operator=(const TPaintCoreBrushOperators&) = delete;

  // Creates every type, then every method, in list order, each with the registry. Objects
  // created before a constructor raises stay with the operators, which count as initialised
  // even then; the error propagates. A second call raises EInvalidOperation.
  void Initialize(std::span<const TPaintCoreBrushTypeClass> types, std::span<const TPaintCoreBrushMethodClass> methods);

  // These raise EInvalidOperation before Initialize.
  bool HasType(TPaintCoreType id) const { return GetType(id) != nullptr; }
  bool HasMethod(TPaintCoreMethod id) const { return GetMethod(id) != nullptr; }
  // The first object with the id in creation order, or null.
  TPaintCoreBrushType* GetType(TPaintCoreType id) const;
  TPaintCoreBrushMethod* GetMethod(TPaintCoreMethod id) const;
  std::vector<TPaintCoreBrushType*> Types() const;
  std::vector<TPaintCoreBrushMethod*> Methods() const;

  int32_t TypeCount() const { return static_cast<int32_t>(FTypes.size()); }
  int32_t MethodCount() const { return static_cast<int32_t>(FMethods.size()); }
  bool Initialized() const { return FInitialized; }

private:
  void CheckInitialized() const;

  TPaintCoreRegistry& FRegistry;
  std::vector<std::unique_ptr<TPaintCoreBrushType>> FTypes;
  std::vector<std::unique_ptr<TPaintCoreBrushMethod>> FMethods;
  bool FInitialized = false;
};
