#pragma once
// How a brush type or method prepares the height field the impasto pass derives its normals
// from: an empty record leaves it to the impasto module's own set-ups.

#include <functional>

class TPaintCoreBuffer;
class TPaintCoreRendererContext;

// Fills normalMap (a Gray16 height field of the mask's size) for one dab and may change the
// impasto pixels of context; False skips the dab's depth.
using TPaintCoreImpastoMaskSetupProc =
    std::function<bool(TPaintCoreBuffer& mask, TPaintCoreBuffer& normalMap, TPaintCoreRendererContext& context)>;

struct TPaintcoreImpastoMaskSetup {
  TPaintCoreImpastoMaskSetupProc Proc;

  static TPaintcoreImpastoMaskSetup Create() { return {}; }
  static TPaintcoreImpastoMaskSetup Create(TPaintCoreImpastoMaskSetupProc proc) { return {std::move(proc)}; }
  bool IsEmpty() const { return !Proc; }
};
