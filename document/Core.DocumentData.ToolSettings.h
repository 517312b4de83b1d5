#pragma once
// Tool settings a document carries with it: the mirror-painting axes and whether the user
// customised the perspective grid. Contents says which of them the document holds.

#include "engine/base/ZTK.EnumSet.h"
#include "engine/base/ZTK.Types.h"

#include <cstdint>

// Mirror painting of the brush engine; the document stores the mode, so it is declared here,
// below the brush engine.
enum class TPaintCoreMirrorMode : uint8_t { None, Vertical, Horizontal, DualAxis };

enum class TDocumentDataToolSettingsContent : uint8_t { BrushMirror, PerspectiveGrid };
using TDocumentDataToolSettingsContents = TZTKEnumSet<TDocumentDataToolSettingsContent>;

class TDocumentDataToolSettings {
public:
  TDocumentDataToolSettingsContents Contents() const { return FContents; }

  TPaintCoreMirrorMode BrushMirrorMode() const { return FBrushMirrorMode; }
  // Both mirror setters mark the document as carrying mirror settings, for good.
  void SetBrushMirrorMode(TPaintCoreMirrorMode value);
  TPoint BrushMirrorCenter() const { return FBrushMirrorCenter; }
  void SetBrushMirrorCenter(TPoint value);
  bool PerspectiveGridCustomized() const { return FPerspectiveGridCustomized; }
  // Marks or unmarks the perspective grid with the value.
  void SetPerspectiveGridCustomized(bool value);

private:
  TDocumentDataToolSettingsContents FContents;
  TPaintCoreMirrorMode FBrushMirrorMode = TPaintCoreMirrorMode::None;
  TPoint FBrushMirrorCenter;
  bool FPerspectiveGridCustomized = false;
};
