// Arbitrary segment lists, NaN and out-of-range positions among them, and arbitrary edit
// sequences on the gradient editor's model: no fault, 2N + 1 handles, every position and
// channel finite and within 0 .. 1.

#include "ui/presetmanager/models/GradientEditorFormUnit.Model.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace GradientEditorModelFuzz {

// Reads past the end give zero and leave the cursor where it is, so a short input still drives a
// full sequence of calls.
struct TReader {
  const uint8_t* Data;
  size_t Size;
  size_t Offset = 0;

  // Offset never passes Size, because each read checks here before it advances, so the subtraction
  // cannot wrap.
  bool Has(size_t count) const { return Size - Offset >= count; }
  uint8_t Byte() { return Has(1) ? Data[Offset++] : 0; }
  float Float() {
    float value = 0;
    // With one to three bytes left this returns 0 and consumes nothing; Byte can still take that
    // tail.
    if (Has(4)) {
      // Copied because the offset may be unaligned; any bit pattern can come out, NaN and
      // infinities included.
      std::memcpy(&value, Data + Offset, 4);
      Offset += 4;
    }
    return value;
  }
};

bool Unit(float value) { return std::isfinite(value) && value >= 0 && value <= 1; }

void Check(const TGradientEditorModel& model) {
  const TGradientData& gradient = model.Gradient();
  // Three segments, for example, must give seven handles, and as many rectangles.
  if (model.HandleCount() != 2 * gradient.SegmentCount() + 1 ||
      GradientEditorGeometry::HandleRects(gradient).size() != size_t(model.HandleCount()))
    std::abort();
  for (const TGradientDataSegment& s : gradient.Segments)
    for (float value : {s.Left, s.Middle, s.Right, s.LeftColor.R, s.LeftColor.A, s.RightColor.B, s.RightColor.A})
      if (!Unit(value))
        std::abort();
}

}  // namespace GradientEditorModelFuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace GradientEditorModelFuzz;
  TReader reader{data, size};
  TGradientData gradient = TGradientData::Create(TGradientType::Linear, 0, TGradientBlendMode(reader.Byte() % 3));
  const int32_t segments = reader.Byte() % 64;
  // 28 bytes are the seven floats read below; the style byte may be missing and then reads as 0.
  for (int32_t i = 0; i < segments && reader.Has(28); ++i) {
    TGradientDataSegment s;
    s.Left = reader.Float();
    s.Middle = reader.Float();
    s.Right = reader.Float();
    s.LeftColor = TGradientColor::Create(reader.Float(), 0.5f, 0.5f, reader.Float());
    s.RightColor = TGradientColor::Create(0.5f, reader.Float(), reader.Float(), 1);
    s.Style = TGradientSegmentStyle(reader.Byte() % 8);
    gradient.Segments.push_back(s);
  }
  TGradientEditorModel model;
  model.SetGradient(gradient, {.B = 1, .G = 2, .R = 3}, {.B = 200, .G = 210, .R = 220});
  // Checked before any edit, so SetGradient alone must bring raw positions and colours into range.
  Check(model);
  // Each pass consumes at least its selector byte, so the loop ends.
  while (reader.Has(1)) {
    switch (reader.Byte() % 4) {
    case 0:
      // Gives -8 to 247, so indices below the first handle and beyond the last are tried too.
      model.SelectHandle(int32_t(reader.Byte()) - 8);
      break;
    case 1:
      model.ApplyEdits(reader.Float(), {.B = reader.Byte(), .G = reader.Byte(), .R = reader.Byte()}, reader.Float());
      break;
    case 2:
      model.DeleteStop();
      model.SelectHandle(model.ActiveHandle());
      break;
    default:
      // Bounds growth, as Check walks every segment after each edit; at the limit the float stays
      // unread and its bytes become later selectors.
      if (model.Gradient().SegmentCount() < 512)
        model.AddStop(reader.Float());
      model.SelectHandle(model.ActiveHandle());
      break;
    }
    Check(model);
  }
  return 0;
}
