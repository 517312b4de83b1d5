/*
 * Builds a linear gradient from the top row of the selected pixels and stores it as a preset.
 * FirstRow brings that row to RGBA8, and GradientFromRow turns each run of equal neighbouring
 * pixels into one segment of a single colour. Execute stores the result and keeps its identifier
 * in FPresetID, which Update needs to make the new gradient the active one.
 */
#include "commands/Velmira.Command.CaptureGradient.h"

#include "commands/Velmira.Command.Helpers.h"
#include "core/bitmap/Core.ColorFormatConverter.h"
#include "document/Core.DocumentData.h"
#include "engine/composite/ZTK.Buffer.h"

#include <cstring>
#include <vector>

namespace {

// Gradients are captured from rows of at most 1000 pixels.
constexpr int32_t GradientMaxSide = 1000;
// What building the gradient takes besides the selected pixels.
constexpr int64_t GradientBytes = 1048576;

// The first row of the selected pixels as RGBA8; empty when there are none.
std::vector<TColorRGBA8> FirstRow(const TDocumentData& document) {
  const std::unique_ptr<TZTKBuffer> pixels = SelectedPixels(document);
  if (!pixels) return {};
  std::vector<TColorRGBA8> row(size_t(pixels->Width()));
  const uint8_t* first = pixels->GetScanLine(0);
  if (pixels->ColorFormat() == TZTKColorFormat::RGBA8) {
    std::memcpy(row.data(), first, row.size() * sizeof(TColorRGBA8));
    return row;
  }
  // Converts one row only, so the count is the width, not the whole area.
  const std::unique_ptr<uint8_t[]> converted =
      TColorFormatConverter().ChangeFormat(first, pixels->Width(), pixels->ColorFormat(), TZTKColorFormat::RGBA8);
  if (!converted) return {};
  std::memcpy(row.data(), converted.get(), row.size() * sizeof(TColorRGBA8));
  return row;
}

}  // namespace

// Segments must join without gaps from 0 to 1, each starting at the pos where the one before
// ended. For seven pixels A A B B B C C, step is 1/8: A ends at 2/8 = 0.25, B at 5/8 = 0.625, and
// C takes the rest up to 1.
TGradientData GradientFromRow(const TColorRGBA8* row, int32_t width) {
  // An empty row, as FirstRow gives when there are no pixels, ends here with the default gradient.
  if (!row || width <= 0) return TGradientData::CreateDefault();
  TGradientData gradient = TGradientData::Create(TGradientType::Linear, 0, TGradientBlendMode::Custom);
  const float step = float(1.0 / (double(width) + 1.0));
  float pos = 0;
  TColorRGBA8 run = row[0];
  for (int32_t i = 1; i < width; ++i) {
    // The comparison has no tolerance, so a smooth ramp of 1000 different pixels makes 1000
    // segments.
    if (row[i] == run) continue;
    const float length = step * float(i) - pos;
    const TGradientColor color = TGradientColor::FromColorRGBA8(run);
    gradient.AddSegment(pos, pos + length / 2, pos + length, color, color, TGradientSegmentStyle::Linear);
    pos += length;
    run = row[i];
  }
  // The loop adds a run only when the next one begins, so the last run is still open here. It is
  // closed at exactly 1.0 instead of at a multiple of step. A row of one colour has added nothing
  // yet and gets a single segment over the full range.
  const TGradientColor last = TGradientColor::FromColorRGBA8(row[width - 1]);
  if (gradient.SegmentCount() > 0)
    gradient.AddSegment(pos, pos + (1.0f - pos) / 2, 1.0f, last, last, TGradientSegmentStyle::Linear);
  else
    gradient.AddSegment(0.0f, 0.5f, 1.0f, last, TGradientColor::FromColorRGBA8(row[0]), TGradientSegmentStyle::Linear);
  return gradient;
}

TCaptureGradientCommand::TCaptureGradientCommand(std::shared_ptr<IPaintPresets> presets,
                                                 std::shared_ptr<IProgress> progress,
                                                 std::shared_ptr<ILocalization> localization,
                                                 std::shared_ptr<ICheck> check)
    : TCaptureCommandBase(std::move(progress), std::move(localization), std::move(check)),
      FPresets(std::move(presets)) {}

TCanExecuteResult TCaptureGradientCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                      const TCommandParameterPtr& parameter) {
  const auto* values = ParameterAs<TCaptureGradientCommandParameter>(parameter);
  TDocumentData* data = DocumentDataOf(document);
  if (!values || values->FName.isEmpty() || !data) return TCanExecuteResult::InvalidParameter;
  // Both sides are limited although one row is used, because SelectedPixels fetches the whole
  // area. At 1000 x 1000 pixels of 4 bytes the check asks for 4,000,000 + 1,048,576 bytes.
  return CheckArea(*data, GradientMaxSide, 0, GradientBytes);
}

bool TCaptureGradientCommand::Execute(const std::shared_ptr<IDocument>& document,
                                      const TCommandParameterPtr& parameter) {
  const auto* values = ParameterAs<TCaptureGradientCommandParameter>(parameter);
  if (!values) return false;
  return RunCapture(document, [&](TDocumentData& data) {
    const std::vector<TColorRGBA8> row = FirstRow(data);
    // GradientFromRow gets a bare pointer into row, so row has to outlive the call.
    FPresetID = StorePreset(*FPresets->Gradient(), values->FName, GradientFromRow(row.data(), int32_t(row.size())));
    return !FPresetID.isNull();
  });
}

void TCaptureGradientCommand::Update(std::shared_ptr<IDocument>&) {
  if (!FPresetID.isNull()) FPresets->Gradient()->SetActiveItem(FPresetID);
}

void RegisterCaptureGradientCommand() { RegisterCommand<TCaptureGradientCommand>(TCommandName::CaptureGradient); }
