// A recorded undo or redo replayed from damaged or hostile data onto a document with a history
// of layer changes: the first byte says how many steps the history starts undone, the rest is
// the parameter's property stream. Whatever the direction and the entry index, the command
// refuses them or steps, and stepping back to where the history stood restores the layers as
// they were there.

#include "commands/Velmira.Command.DeleteLayer.h"
#include "commands/Velmira.Command.NewLayer.h"
#include "commands/Velmira.Command.SetLayerOpacity.h"
#include "commands/Velmira.Command.SetLayerProperties.h"
#include "commands/Velmira.Command.SetLayerVisibility.h"
#include "commands/Velmira.Command.UndoRedo.h"
#include "document/Core.DocumentData.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.FuzzCommandReplay.h"
#include "tests/support/Velmira.FuzzEngine.h"
#include "tests/support/Velmira.QuietServices.h"
#include "tests/support/Velmira.StandIn.Localization.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <tuple>
#include <vector>

namespace UndoRedoCommandFuzz {

// What the steps change: each layer's name, visibility and opacity.
using TSteppedLayers = std::vector<std::tuple<QString, bool, int32_t>>;

TSteppedLayers StateOf(const TDocumentData& data) {
  TSteppedLayers state;
  for (int32_t i = 0; i < data.Layer().Count(); ++i) {
    const TPixelLayer& layer = *data.Layer().GetLayer(i);
    state.emplace_back(layer.Name(), layer.Visible(), int32_t(layer.Opacity()));
  }
  return state;
}

void Run(ICommand& command, const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) {
  if (command.CanExecute(document, parameter) != TCanExecuteResult::Ok || !command.Execute(document, parameter))
    std::abort();
  std::shared_ptr<IDocument> updated = document;
  command.Update(updated);
}

// A document whose history holds six layer changes.
std::shared_ptr<IDocument> NewDocumentWithHistory() {
  auto data = std::make_unique<TDocumentData>(QString(), 24, 16, 72, TZTKColorMode::RGB8, QStringLiteral("New"), 16,
                                              false, QString());
  data->Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
  std::shared_ptr<IDocument> document = std::make_shared<TDataDocument>(1, std::move(data));
  auto localization = std::make_shared<TStandInLocalization>();
  auto check = std::make_shared<TFuzzCheck>();
  auto progress = std::make_shared<TQuietProgress>();
  TNewLayerCommand newLayer(localization, check, progress);
  Run(newLayer, document,
      std::make_shared<TNewLayerCommandParameter>(TLayerStyle::Pixel, QStringLiteral("Layer 1"), 100,
                                                  TZTKBlendMode::Blend, TLayerColor::Default()));
  Run(newLayer, document,
      std::make_shared<TNewLayerCommandParameter>(TLayerStyle::Group, QStringLiteral("Group"), 100,
                                                  TZTKBlendMode::Blend, TLayerColor::Create(1, 2, 3)));
  TSetLayerVisibilityCommand visibility(localization);
  Run(visibility, document, std::make_shared<TSetLayerVisibilityCommandParameter>(1, false));
  TSetLayerOpacityCommand opacity(localization);
  Run(opacity, document, std::make_shared<TSetLayerOpacityCommandParameter>(1, 40, false));
  TSetLayerPropertiesCommand properties(localization);
  Run(properties, document,
      std::make_shared<TSetLayerPropertiesCommandParameter>(1, QStringLiteral("Renamed"), TLayerColor::Default()));
  TDeleteLayerCommand deleteLayer(localization);
  Run(deleteLayer, document, std::make_shared<TDeleteLayerCommandParameter>(2, false));
  return document;
}

}  // namespace UndoRedoCommandFuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace UndoRedoCommandFuzz;
  if (size == 0) return 0;
  StartFuzzEngine();
  std::shared_ptr<IDocument> document = NewDocumentWithHistory();
  THistory& history = document->Data()->History();
  THistoryItemRestoreOptions options;
  for (uint8_t i = 0; i < data[0] % 8; ++i) history.StepBack(options);
  const int32_t start = history.EntryIndex();
  const TSteppedLayers before = StateOf(*document->Data());
  auto parameter = NewEventsItem<TUndoRedoCommandParameter>();
  if (!LoadFuzzedParameter(*parameter, data + 1, size - 1)) return 0;
  TUndoRedoCommand command;
  if (!RunFuzzedCommand(command, document, parameter)) return 0;
  if (history.EntryIndex() < 0 || history.EntryIndex() >= history.EntryCount()) std::abort();
  history.Step(start, options);
  if (history.EntryIndex() != start || StateOf(*document->Data()) != before) std::abort();
  return 0;
}
