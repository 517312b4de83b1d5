// A recorded document size, turn, guide or impasto command replayed from damaged or hostile
// data: the first byte picks the command, the rest is its parameter's property stream. Whatever
// the values (sizes and resolutions of any sign and size, angles beyond a turn, unknown modes,
// anchors and filters, colours and points of the wrong length, numbers that are not finite), the
// command refuses them or runs, and a run leaves an undoable, redoable document.

#include "commands/Velmira.Command.AddGuide.h"
#include "commands/Velmira.Command.ClearGuides.h"
#include "commands/Velmira.Command.ConvertDocument.h"
#include "commands/Velmira.Command.CropDocument.h"
#include "commands/Velmira.Command.DeskewDocument.h"
#include "commands/Velmira.Command.FreeRotateDocument.h"
#include "commands/Velmira.Command.MirrorDocument.h"
#include "commands/Velmira.Command.ResizeDocument.h"
#include "commands/Velmira.Command.RotateDocument.h"
#include "commands/Velmira.Command.ScaleDocument.h"
#include "commands/Velmira.Command.SetImpastoProperties.h"
#include "document/Core.DocumentData.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.FakeColors.h"
#include "tests/support/Velmira.FuzzCommandReplay.h"
#include "tests/support/Velmira.FuzzEngine.h"
#include "tests/support/Velmira.QuietServices.h"
#include "tests/support/Velmira.StandIn.Localization.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace DocumentCommandsFuzz {

// Replay makes a new set for each input, so no service object is carried from one run to the next.
struct TServices {
  std::shared_ptr<ILocalization> Localization = std::make_shared<TStandInLocalization>();
  std::shared_ptr<ICheck> Check = std::make_shared<TFuzzCheck>();
  std::shared_ptr<IProgress> Progress = std::make_shared<TQuietProgress>();
  std::shared_ptr<IDocuments> Documents = std::make_shared<TDataDocuments>();
  std::shared_ptr<IColors> Colors = std::make_shared<TFakeColors>();
};

// A small document with a layer with impasto, a selection, a saved selection and two guides.
std::unique_ptr<TDocumentData> NewDocument() {
  auto data = std::make_unique<TDocumentData>(QString(), 32, 24, 72, TZTKColorMode::RGB8, QStringLiteral("New"), 8,
                                              false, QString());
  data->Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
  data->Layer().NewPixel(QStringLiteral("Layer 1"), 16, 12, TZTKColorFormat::RGBA8, TColorRGBA8{40, 80, 120, 200}, 100,
                         TLayerColor::Default(), TZTKBlendMode::Blend, false, 1);
  // The rectangle matches the 16 x 12 pixels of the layer: 4 + 16 = 20 and 5 + 12 = 17. This call
  // and the next count on Layer 1 being the active layer.
  data->Layer().Active()->SetLocation({4, 5, 20, 17});
  data->Layer().Active()->AddImpasto();
  data->Selection().CreateMask({2, 3, 18, 15}, ZTKChannel16Full);
  // The saved selection takes the mask of the live one, so CreateMask has to run first, and both
  // use the same rectangle.
  data->Selections().Add(QStringLiteral("Saved"), data->Selection().Mask(), {2, 3, 18, 15});
  data->Grid().AddGuide(10, TZTKGuideOrientation::Vertical);
  data->Grid().AddGuide(30, TZTKGuideOrientation::Horizontal);
  return data;
}

// Larger canvases are correct but slow to build under the sanitizers.
bool IsLarge(int64_t width, int64_t height) { return width * height > 256 * 256; }

using TEntry = TFuzzCommandEntry<TServices>;

// Gives back a factory and not a command, because the table of entries outlives any single run
// while the services do not. The command is built only when a replay passes in its own services.
template <class C>
std::function<std::shared_ptr<ICommand>(const TServices&)> WholeDocumentCommand() {
  return [](const TServices& s) { return std::make_shared<C>(s.Localization, s.Check, s.Progress); };
}

// For commands whose constructor also takes the colours, after the three services of the
// whole-document ones.
template <class C>
std::function<std::shared_ptr<ICommand>(const TServices&)> ColouredCommand() {
  return [](const TServices& s) {
    return std::make_shared<C>(s.Localization, s.Check, s.Progress, s.Colors);
  };
}

// Guide commands take the documents first and no check, so they need their own argument order.
template <class C>
std::function<std::shared_ptr<ICommand>(const TServices&)> GuideCommand() {
  return [](const TServices& s) { return std::make_shared<C>(s.Documents, s.Localization, s.Progress); };
}

const std::vector<TEntry>& Entries() {
  // Built on the first call and shared by later runs. The order matters: the first input byte
  // picks an entry by its position, so inserting or moving one makes saved inputs replay a
  // different command. New entries at the end also change the remainder.
  static const std::vector<TEntry> entries{
      {FuzzParameterOf<TConvertDocumentCommandParameter>(), WholeDocumentCommand<TConvertDocumentCommand>()},
      {FuzzParameterOf<TResizeDocumentCommandParameter>(), WholeDocumentCommand<TResizeDocumentCommand>(),
       [](const TEventsItem& item) {
         // The cast relies on the entry's first member naming the same parameter class; the two
         // must be changed together.
         const auto& values = static_cast<const TResizeDocumentCommandParameter&>(item);
         // The product is taken in 64 bits and only its size counts: 256 x 256 is 65536 and still
         // runs, 257 x 256 is 65792 and is large. One negative side gives a negative product, so
         // -20 x 5000 is not large and the command itself has to deal with it.
         return IsLarge(values.Width, values.Height);
       }},
      {FuzzParameterOf<TScaleDocumentCommandParameter>(), WholeDocumentCommand<TScaleDocumentCommand>(),
       [](const TEventsItem& item) {
         const auto& values = static_cast<const TScaleDocumentCommandParameter&>(item);
         return IsLarge(values.Width, values.Height);
       }},
      {FuzzParameterOf<TCropDocumentCommandParameter>(), WholeDocumentCommand<TCropDocumentCommand>()},
      {FuzzParameterOf<TRotateDocumentCommandParameter>(), WholeDocumentCommand<TRotateDocumentCommand>()},
      {FuzzParameterOf<TFreeRotateDocumentCommandParameter>(), ColouredCommand<TFreeRotateDocumentCommand>()},
      {FuzzParameterOf<TMirrorDocumentCommandParameter>(), WholeDocumentCommand<TMirrorDocumentCommand>()},
      {FuzzParameterOf<TDeskewDocumentCommandParameter>(), ColouredCommand<TDeskewDocumentCommand>()},
      {FuzzParameterOf<TAddGuideCommandParameter>(), GuideCommand<TAddGuideCommand>()},
      {FuzzParameterOf<TClearGuidesCommandParameter>(), GuideCommand<TClearGuidesCommand>()},
      {FuzzParameterOf<TSetImpastoPropertiesCommandParameter>(),
       [](const TServices& s) {
         // This constructor takes neither check nor documents, so none of the templates above fits
         // it.
         return std::make_shared<TSetImpastoPropertiesCommand>(s.Localization, s.Progress);
       }},
  };
  return entries;
}

// Each run gets its own newly built document, since the command may change it; a shared one would
// make a result depend on earlier inputs.
void Replay(const TEntry& entry, const uint8_t* data, size_t size) {
  TServices services;
  ReplayFuzzedCommand(entry, services, std::make_shared<TDataDocument>(1, NewDocument()), data, size);
}

}  // namespace DocumentCommandsFuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace DocumentCommandsFuzz;
  // Without a first byte there is no command to pick. A single byte is enough: it replays the
  // chosen command with an empty property stream.
  if (size == 0) return 0;
  // Comes before Replay, so the engine is started by the time NewDocument creates layers and
  // masks.
  StartFuzzEngine();
  const std::vector<TEntry>& entries = Entries();
  // The remainder keeps any byte inside the table: with eleven entries, 13 gives 2, the scale
  // command. The chosen byte is not part of the property stream, which starts one byte later.
  Replay(entries[data[0] % entries.size()], data + 1, size - 1);
  return 0;
}
