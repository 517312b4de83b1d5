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
#include "core/Core.MemoryStream.h"
#include "core/Core.Stream.h"
#include "document/Core.DocumentData.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.FakeColors.h"
#include "tests/support/Velmira.FuzzEngine.h"
#include "tests/support/Velmira.QuietServices.h"
#include "tests/support/Velmira.StandIn.Localization.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace DocumentCommandsFuzz {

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
  data->Layer().Active()->SetLocation({4, 5, 20, 17});
  data->Layer().Active()->AddImpasto();
  data->Selection().CreateMask({2, 3, 18, 15}, ZTKChannel16Full);
  data->Selections().Add(QStringLiteral("Saved"), data->Selection().Mask(), {2, 3, 18, 15});
  data->Grid().AddGuide(10, TZTKGuideOrientation::Vertical);
  data->Grid().AddGuide(30, TZTKGuideOrientation::Horizontal);
  return data;
}

// Larger canvases are correct but slow to build under the sanitizers.
bool IsLarge(int64_t width, int64_t height) { return width * height > 256 * 256; }

struct TEntry {
  std::function<std::shared_ptr<TEventsItem>()> Parameter;
  std::function<std::shared_ptr<ICommand>(const TServices&)> Command;
  std::function<bool(const TEventsItem&)> TooSlow = [](const TEventsItem&) { return false; };
};

template <class P>
std::function<std::shared_ptr<TEventsItem>()> ParameterOf() {
  return [] { return NewEventsItem<P>(); };
}

template <class C>
std::function<std::shared_ptr<ICommand>(const TServices&)> WholeDocumentCommand() {
  return [](const TServices& s) { return std::make_shared<C>(s.Localization, s.Check, s.Progress); };
}

template <class C>
std::function<std::shared_ptr<ICommand>(const TServices&)> ColouredCommand() {
  return [](const TServices& s) {
    return std::make_shared<C>(s.Localization, s.Check, s.Progress, s.Colors);
  };
}

template <class C>
std::function<std::shared_ptr<ICommand>(const TServices&)> GuideCommand() {
  return [](const TServices& s) { return std::make_shared<C>(s.Documents, s.Localization, s.Progress); };
}

const std::vector<TEntry>& Entries() {
  static const std::vector<TEntry> entries{
      {ParameterOf<TConvertDocumentCommandParameter>(), WholeDocumentCommand<TConvertDocumentCommand>()},
      {ParameterOf<TResizeDocumentCommandParameter>(), WholeDocumentCommand<TResizeDocumentCommand>(),
       [](const TEventsItem& item) {
         const auto& values = static_cast<const TResizeDocumentCommandParameter&>(item);
         return IsLarge(values.Width, values.Height);
       }},
      {ParameterOf<TScaleDocumentCommandParameter>(), WholeDocumentCommand<TScaleDocumentCommand>(),
       [](const TEventsItem& item) {
         const auto& values = static_cast<const TScaleDocumentCommandParameter&>(item);
         return IsLarge(values.Width, values.Height);
       }},
      {ParameterOf<TCropDocumentCommandParameter>(), WholeDocumentCommand<TCropDocumentCommand>()},
      {ParameterOf<TRotateDocumentCommandParameter>(), WholeDocumentCommand<TRotateDocumentCommand>()},
      {ParameterOf<TFreeRotateDocumentCommandParameter>(), ColouredCommand<TFreeRotateDocumentCommand>()},
      {ParameterOf<TMirrorDocumentCommandParameter>(), WholeDocumentCommand<TMirrorDocumentCommand>()},
      {ParameterOf<TDeskewDocumentCommandParameter>(), ColouredCommand<TDeskewDocumentCommand>()},
      {ParameterOf<TAddGuideCommandParameter>(), GuideCommand<TAddGuideCommand>()},
      {ParameterOf<TClearGuidesCommandParameter>(), GuideCommand<TClearGuidesCommand>()},
      {ParameterOf<TSetImpastoPropertiesCommandParameter>(),
       [](const TServices& s) {
         return std::make_shared<TSetImpastoPropertiesCommand>(s.Localization, s.Progress);
       }},
  };
  return entries;
}

void Replay(const TEntry& entry, const uint8_t* data, size_t size) {
  TServices services;
  std::shared_ptr<IDocument> document = std::make_shared<TDataDocument>(1, NewDocument());
  TDocumentData& documentData = *document->Data();
  std::shared_ptr<TEventsItem> parameter = entry.Parameter();
  TMemoryStream stream(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  try {
    if (!parameter->LoadFrom(&stream)) return;
  } catch (const EStreamError&) {
    return;
  }
  if (entry.TooSlow(*parameter)) return;
  auto command = entry.Command(services);
  auto values = std::dynamic_pointer_cast<TCommandParameter>(parameter);
  if (command->CanExecute(document, values) != TCanExecuteResult::Ok) return;
  if (!command->Execute(document, values)) return;
  command->Update(document);
  THistoryItemRestoreOptions options;
  documentData.History().StepBack(options);
  documentData.History().StepForward(options);
}

}  // namespace DocumentCommandsFuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace DocumentCommandsFuzz;
  if (size == 0) return 0;
  StartFuzzEngine();
  const std::vector<TEntry>& entries = Entries();
  Replay(entries[data[0] % entries.size()], data + 1, size - 1);
  return 0;
}
