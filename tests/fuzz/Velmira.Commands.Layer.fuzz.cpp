// A recorded layer command replayed from damaged or hostile data: the first byte picks the
// command (and, from 128 on, a document without a background), the rest is its parameter's
// property stream. Whatever the values (layer indices
// beyond the stack or naming a group, a text layer or the background, foreign document IDs,
// styles, blend modes, lockings, colours and directions outside their ranges, names of any
// length), the command refuses them or runs, and a run leaves an undoable, redoable document.

#include "commands/Velmira.Command.BackgroundToLayer.h"
#include "commands/Velmira.Command.DeleteLayer.h"
#include "commands/Velmira.Command.DuplicateLayer.h"
#include "commands/Velmira.Command.ExtendLayer.h"
#include "commands/Velmira.Command.FlattenLayer.h"
#include "commands/Velmira.Command.LayerToBackground.h"
#include "commands/Velmira.Command.LockGroupedLayer.h"
#include "commands/Velmira.Command.MergeLayerDown.h"
#include "commands/Velmira.Command.MergeVisibleLayer.h"
#include "commands/Velmira.Command.MoveLayer.h"
#include "commands/Velmira.Command.NewLayer.h"
#include "commands/Velmira.Command.RasterizeLayer.h"
#include "commands/Velmira.Command.SetActiveLayer.h"
#include "commands/Velmira.Command.SetLayerBlendMode.h"
#include "commands/Velmira.Command.SetLayerLocking.h"
#include "commands/Velmira.Command.SetLayerOpacity.h"
#include "commands/Velmira.Command.SetLayerProperties.h"
#include "commands/Velmira.Command.SetLayerVisibility.h"
#include "commands/Velmira.Command.UngroupLayers.h"
#include "document/Core.DocumentData.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.FuzzCommandReplay.h"
#include "tests/support/Velmira.FuzzEngine.h"
#include "tests/support/Velmira.QuietServices.h"
#include "tests/support/Velmira.StandIn.Localization.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace LayerCommandsFuzz {

// One set is built for each replay, so documents listed or state left by one input can't reach the
// next. Documents keeps its concrete type, unlike its neighbours, because Replay fills the list
// inside it directly.
struct TServices {
  std::shared_ptr<ILocalization> Localization = std::make_shared<TStandInLocalization>();
  std::shared_ptr<ICheck> Check = std::make_shared<TFuzzCheck>();
  std::shared_ptr<IProgress> Progress = std::make_shared<TQuietProgress>();
  std::shared_ptr<TDataDocuments> Documents = std::make_shared<TDataDocuments>();
  std::shared_ptr<IPreferences> Preferences = FuzzHistoryPreferences();
};

// A small document with every kind of layer: a background (or a pixel layer of the document's
// size), a pixel layer away from the origin, one with impasto, a group of two members and a
// text layer on top; "Layer 2" is active.
std::unique_ptr<TDocumentData> NewLayeredDocument(int32_t width, int32_t height, bool background) {
  auto data = std::make_unique<TDocumentData>(QString(), width, height, 72, TZTKColorMode::RGB8, QStringLiteral("New"),
                                              8, false, QString());
  TLayerAccess& layers = data->Layer();
  // Either branch puts exactly one layer at index 0, so the indices of the layers above it are the
  // same with and without a background.
  if (background)
    layers.NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
  else
    layers.NewPixel(QStringLiteral("Bottom"), width, height, TZTKColorFormat::RGBA8, TColorRGBA8{90, 90, 90, 90}, 100,
                    TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
  layers.NewPixel(QStringLiteral("Layer 1"), width / 2, height / 2, TZTKColorFormat::RGBA8,
                  TColorRGBA8{40, 80, 120, 200}, 100, TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
  // The rectangle is left, top, right, bottom and has to keep the layer's own size: at 32 by 24 it
  // is {4, 5, 20, 17}, which is 16 by 12. The casts are needed because braces refuse an int
  // variable where a float is expected.
  layers.Active()->SetLocation({4, 5, float(4 + width / 2), float(5 + height / 2)});
  layers.NewPixel(QStringLiteral("Layer 2"), width, height, TZTKColorFormat::RGBA8, TColorRGBA8{200, 10, 60, 120}, 100,
                  TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
  // This acts on whichever layer is active, which is the one just made, so it has to stay directly
  // after the creation of "Layer 2".
  layers.Active()->AddImpasto();
  layers.NewGroup(QStringLiteral("Group"), TLayerColor::Create(1, 2, 3), false, -1);
  // Read while the group is still the active layer; once "Member 1" is made, Active() gives that
  // member instead.
  const int32_t group = layers.Active()->Index();
  layers.NewPixel(QStringLiteral("Member 1"), width, height / 2, TZTKColorFormat::RGBA8, TColorRGBA8{0, 90, 0, 255}, 100,
                  TLayerColor::Default(), TZTKBlendMode::Blend, true, -1);
  layers.NewPixel(QStringLiteral("Member 2"), width / 2, height, TZTKColorFormat::RGBA8, TColorRGBA8{9, 9, 90, 100},
                  100, TLayerColor::Default(), TZTKBlendMode::Blend, true, group);
  layers.NewText(QStringLiteral("Text"), 100, TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
  // Creating layers moved the active layer along to the last one made. Counted from the bottom, 0
  // is the background or "Bottom", 1 is "Layer 1" and 2 is "Layer 2"; layers added above these do
  // not shift them.
  layers.SetActiveIndex(2);
  return data;
}

using TEntry = TFuzzCommandEntry<TServices>;

// Gives a factory for a command whose constructor takes the localization and the check, in that
// order. The lambda captures nothing and reads the services passed on each call, so it can sit in
// a static table that outlives every TServices.
template <class C>
std::function<std::shared_ptr<ICommand>(const TServices&)> CheckedCommand() {
  return [](const TServices& s) { return std::make_shared<C>(s.Localization, s.Check); };
}

// The same kind of factory for commands that are constructed from the localization alone.
template <class C>
std::function<std::shared_ptr<ICommand>(const TServices&)> LocalizedCommand() {
  return [](const TServices& s) { return std::make_shared<C>(s.Localization); };
}

// The position in this table is what the first input byte selects, modulo the 19 entries.
// Reordering or adding entries changes what stored inputs replay: byte 21 picks entry 2, the
// duplicate command, but with a twentieth entry it would pick entry 1, the delete command. Each
// entry must pair a command with its own parameter type.
const std::vector<TEntry>& Entries() {
  using S = const TServices&;
  // Built on the first call and reused for later inputs; it holds factories only, no command or
  // service.
  static const std::vector<TEntry> entries{
      {FuzzParameterOf<TNewLayerCommandParameter>(),
       [](S s) { return std::make_shared<TNewLayerCommand>(s.Localization, s.Check, s.Progress); }},
      {FuzzParameterOf<TDeleteLayerCommandParameter>(), LocalizedCommand<TDeleteLayerCommand>()},
      {FuzzParameterOf<TDuplicateLayerCommandParameter>(),
       [](S s) {
         // s.Documents is the list that Replay has already filled, so both open documents are
         // within this command's reach.
         return std::make_shared<TDuplicateLayerCommand>(s.Localization, s.Check, s.Documents, s.Preferences,
                                                         s.Progress);
       }},
      {FuzzParameterOf<TMergeLayerDownCommandParameter>(), CheckedCommand<TMergeLayerDownCommand>()},
      {FuzzParameterOf<TMergeVisibleLayerCommandParameter>(), CheckedCommand<TMergeVisibleLayerCommand>()},
      {FuzzParameterOf<TFlattenLayerCommandParameter>(), CheckedCommand<TFlattenLayerCommand>()},
      {FuzzParameterOf<TMoveLayerCommandParameter>(), LocalizedCommand<TMoveLayerCommand>()},
      {FuzzParameterOf<TUngroupLayersCommandParameter>(), LocalizedCommand<TUngroupLayersCommand>()},
      {FuzzParameterOf<TSetActiveLayerCommandParameter>(), [](S) { return std::make_shared<TSetActiveLayerCommand>(); }},
      {FuzzParameterOf<TSetLayerPropertiesCommandParameter>(), LocalizedCommand<TSetLayerPropertiesCommand>()},
      {FuzzParameterOf<TSetLayerVisibilityCommandParameter>(), LocalizedCommand<TSetLayerVisibilityCommand>()},
      {FuzzParameterOf<TSetLayerBlendModeCommandParameter>(), LocalizedCommand<TSetLayerBlendModeCommand>()},
      {FuzzParameterOf<TSetLayerLockingCommandParameter>(), LocalizedCommand<TSetLayerLockingCommand>()},
      {FuzzParameterOf<TSetLayerOpacityCommandParameter>(), LocalizedCommand<TSetLayerOpacityCommand>()},
      {FuzzParameterOf<TLockGroupedLayerCommandParameter>(), LocalizedCommand<TLockGroupedLayerCommand>()},
      {FuzzParameterOf<TBackgroundToLayerCommandParameter>(), CheckedCommand<TBackgroundToLayerCommand>()},
      {FuzzParameterOf<TLayerToBackgroundCommandParameter>(), CheckedCommand<TLayerToBackgroundCommand>()},
      {FuzzParameterOf<TExtendLayerCommandParameter>(), CheckedCommand<TExtendLayerCommand>()},
      {FuzzParameterOf<TRasterizeLayerCommandParameter>(), CheckedCommand<TRasterizeLayerCommand>()},
  };
  return entries;
}

// Builds fresh documents and services, replays one command on the first document, then checks the
// history of the second as well.
void Replay(const TEntry& entry, bool background, const uint8_t* data, size_t size) {
  TServices services;
  std::shared_ptr<IDocument> document = std::make_shared<TDataDocument>(1, NewLayeredDocument(32, 24, background));
  // A second document, the target of a layer duplicated into another document.
  std::shared_ptr<IDocument> other = std::make_shared<TDataDocument>(2, NewLayeredDocument(20, 28, true));
  // The list shares ownership of the same objects used below, so changes a command makes through
  // it show up in them. List order differs from the IDs: document 2 comes first, document 1
  // second.
  services.Documents->Documents.push_back(other);
  services.Documents->Documents.push_back(document);
  // The helper is handed only the first document, so the second one's history is stepped here,
  // whichever command ran. Nothing is stepped when the helper returns false.
  if (ReplayFuzzedCommand(entry, services, document, data, size)) StepBackAndForward(*other->Data());
}

}  // namespace LayerCommandsFuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace LayerCommandsFuzz;
  // The selector byte is read below, so at least one byte is needed. A single byte is enough and
  // gives an empty property stream.
  if (size == 0) return 0;
  StartFuzzEngine();
  const std::vector<TEntry>& entries = Entries();
  // The byte serves twice: its remainder picks the command and its upper half drops the
  // background. Byte 16 replays the layer-to-background command on a document that has a
  // background, and byte 130 the same command (130 % 19 = 16) on one without. Both halves span
  // more than 19 values, so every command meets both documents.
  Replay(entries[data[0] % entries.size()], data[0] < 128, data + 1, size - 1);
  return 0;
}
