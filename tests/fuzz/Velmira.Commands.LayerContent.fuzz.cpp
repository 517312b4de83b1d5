// A recorded layer content, flip or content-aware scale command replayed from damaged or
// hostile data: the first byte picks the command, the rest is its parameter's property stream.
// Whatever the values (layer indices of any sign, opacities beyond a hundred, unknown kinds,
// colours and gradient identifiers of the wrong length or unknown to the library, sizes of any
// sign and size), the command refuses them or runs, and a run leaves an undoable, redoable
// document.

#include "commands/Velmira.Command.ClearLayerContent.h"
#include "commands/Velmira.Command.FillLayer.h"
#include "commands/Velmira.Command.MapGradient.h"
#include "commands/Velmira.Command.MirrorLayer.h"
#include "commands/Velmira.Command.RemoveLayerImpasto.h"
#include "commands/Velmira.Command.SeamCarveLayer.h"
#include "document/Core.DocumentData.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.FakeColors.h"
#include "tests/support/Velmira.FakeGradients.h"
#include "tests/support/Velmira.FuzzCommandReplay.h"
#include "tests/support/Velmira.FuzzEngine.h"
#include "tests/support/Velmira.QuietServices.h"
#include "tests/support/Velmira.StandIn.Localization.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace LayerContentCommandsFuzz {

// The identifiers the corpus names: a plain gradient and a custom one without segments.
const QUuid PlainGradient = QUuid::fromString(QStringLiteral("{00112233-4455-6677-8899-aabbccddeeff}"));
const QUuid EmptyCustomGradient = QUuid::fromString(QStringLiteral("{ffeeddcc-bbaa-9988-7766-554433221100}"));

struct TServices {
  TServices() {
    Presets->Gradients->AddItem(PlainGradient, QString(), TGradientData::CreateDefault());
    Presets->Gradients->AddItem(EmptyCustomGradient, QString(),
                                TGradientData::Create(TGradientType::Square, 10, TGradientBlendMode::Custom));
  }
  std::shared_ptr<ILocalization> Localization = std::make_shared<TStandInLocalization>();
  std::shared_ptr<ICheck> Check = std::make_shared<TFuzzCheck>();
  std::shared_ptr<IProgress> Progress = std::make_shared<TQuietProgress>();
  std::shared_ptr<IColors> Colors = std::make_shared<TFakeColors>();
  std::shared_ptr<TFakeGradientPresets> Presets = std::make_shared<TFakeGradientPresets>();
};

// A small document with a selection: the background (0), a layer with impasto (1), a layer (2)
// in the group above it (3) and a text layer (4).
std::unique_ptr<TDocumentData> NewDocument() {
  auto data = std::make_unique<TDocumentData>(QString(), 32, 24, 72, TZTKColorMode::RGB8, QStringLiteral("New"), 8,
                                              false, QString());
  TLayerAccess& layers = data->Layer();
  layers.NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
  layers.NewPixel(QStringLiteral("Layer 1"), 16, 12, TZTKColorFormat::RGBA8, TColorRGBA8{40, 80, 120, 200}, 100,
                  TLayerColor::Default(), TZTKBlendMode::Blend, false, 1);
  layers.Active()->SetLocation({4, 5, 20, 17});
  layers.Active()->AddImpasto();
  layers.NewGroup(QStringLiteral("Group"), TLayerColor::Default(), false, -1);
  layers.NewPixel(QStringLiteral("Member"), 8, 8, TZTKColorFormat::RGBA8, TColorRGBA8{1, 2, 3, 255}, 100,
                  TLayerColor::Default(), TZTKBlendMode::Blend, true, -1);
  layers.NewText(QStringLiteral("Text"), 100, TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
  data->Selection().CreateMask({2, 3, 18, 15}, ZTKChannel16Full);
  return data;
}

using TEntry = TFuzzCommandEntry<TServices>;

const std::vector<TEntry>& Entries() {
  static const std::vector<TEntry> entries{
      {FuzzParameterOf<TClearLayerContentCommandParameter>(),
       [](const TServices& s) {
         return std::make_shared<TClearLayerContentCommand>(s.Localization, s.Progress, s.Colors, s.Check);
       }},
      {FuzzParameterOf<TFillLayerCommandParameter>(),
       [](const TServices& s) {
         return std::make_shared<TFillLayerCommand>(s.Localization, s.Check, s.Progress, s.Presets);
       }},
      {FuzzParameterOf<TMapGradientCommandParameter>(),
       [](const TServices& s) {
         return std::make_shared<TMapGradientCommand>(s.Localization, s.Progress, s.Presets, s.Check);
       }},
      {FuzzParameterOf<TRemoveLayerImpastoCommandParameter>(),
       [](const TServices& s) {
         return std::make_shared<TRemoveLayerImpastoCommand>(s.Localization, s.Check, s.Progress);
       }},
      {FuzzParameterOf<TMirrorLayerCommandParameter>(),
       [](const TServices& s) { return std::make_shared<TMirrorLayerCommand>(s.Localization, s.Check, s.Progress); }},
      {FuzzParameterOf<TSeamCarveLayerCommandParameter>(),
       [](const TServices& s) { return std::make_shared<TSeamCarveLayerCommand>(s.Localization, s.Check, s.Progress); },
       // Larger layers are correct but slow to carve under the sanitizers.
       [](const TEventsItem& item) {
         const auto& values = static_cast<const TSeamCarveLayerCommandParameter&>(item);
         return int64_t(values.Width) * values.Height > 128 * 128;
       }},
  };
  return entries;
}

void Replay(const TEntry& entry, const uint8_t* data, size_t size) {
  TServices services;
  ReplayFuzzedCommand(entry, services, std::make_shared<TDataDocument>(1, NewDocument()), data, size);
}

}  // namespace LayerContentCommandsFuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace LayerContentCommandsFuzz;
  if (size == 0) return 0;
  StartFuzzEngine();
  const std::vector<TEntry>& entries = Entries();
  Replay(entries[data[0] % entries.size()], data + 1, size - 1);
  return 0;
}
