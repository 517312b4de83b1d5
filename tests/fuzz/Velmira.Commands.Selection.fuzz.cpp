// A recorded selection or clipboard command replayed from damaged or hostile data: the first
// byte picks the command, the rest is its parameter's property stream. Whatever the values
// (indices beyond the lists, radii, modes and kinds outside their ranges, foreign document
// IDs), the command refuses them or runs, and a run leaves an undoable, redoable document.

#include "commands/Velmira.Command.CopyToClipboard.h"
#include "commands/Velmira.Command.CutToClipboard.h"
#include "commands/Velmira.Command.DeleteSelection.h"
#include "commands/Velmira.Command.Deselect.h"
#include "commands/Velmira.Command.DuplicateSelection.h"
#include "commands/Velmira.Command.FeatherSelection.h"
#include "commands/Velmira.Command.GrowSelection.h"
#include "commands/Velmira.Command.LoadSelection.h"
#include "commands/Velmira.Command.ModifySelection.h"
#include "commands/Velmira.Command.NewSelection.h"
#include "commands/Velmira.Command.PasteFromClipboard.h"
#include "commands/Velmira.Command.SaveSelection.h"
#include "commands/Velmira.Command.SelectAll.h"
#include "commands/Velmira.Command.SelectInverse.h"
#include "commands/Velmira.Command.SelectLayerContent.h"
#include "commands/Velmira.Command.SetSelectionProperties.h"
#include "document/Velmira.ClipboardData.h"
#include "document/Core.DocumentData.h"
#include "engine/ZTK.BitmapHelper.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.FakeColors.h"
#include "tests/support/Velmira.FakeSelectionValidator.h"
#include "tests/support/Velmira.FuzzCommandReplay.h"
#include "tests/support/Velmira.FuzzEngine.h"
#include "tests/support/Velmira.MemoryClipboard.h"
#include "tests/support/Velmira.QuietServices.h"
#include "tests/support/Velmira.StandIn.Localization.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace SelectionCommandsFuzz {

// Default member initialisers build a whole fresh set of services whenever one is created, and
// Replay creates one per input, so the clipboard contents and document list of one run don't reach
// the next. Documents and Clipboard keep their concrete types because Replay fills them directly
// before the command starts; the other members are only handed on to command constructors.
struct TServices {
  std::shared_ptr<ILocalization> Localization = std::make_shared<TStandInLocalization>();
  std::shared_ptr<ICheck> Check = std::make_shared<TFuzzCheck>();
  std::shared_ptr<IProgress> Progress = std::make_shared<TQuietProgress>();
  std::shared_ptr<ISelectionValidator> Validator = std::make_shared<TFakeSelectionValidator>();
  std::shared_ptr<TDataDocuments> Documents = std::make_shared<TDataDocuments>();
  std::shared_ptr<IPreferences> Preferences = FuzzHistoryPreferences();
  std::shared_ptr<TMemoryClipboard> Clipboard = std::make_shared<TMemoryClipboard>();
  std::shared_ptr<IColors> Colors = std::make_shared<TFakeColors>();
  std::shared_ptr<ITools> Tools = std::make_shared<TNoTools>();
};

// A small document with a patterned layer, a selection and two saved selections.
std::unique_ptr<TDocumentData> NewDocument() {
  // The canvas is 32 by 24, and every rectangle below lies inside it. Small sizes keep each run
  // cheap, since a new document is built for every input.
  auto data = std::make_unique<TDocumentData>(QString(), 32, 24, 72, TZTKColorMode::RGB8, QStringLiteral("New"), 8,
                                              false, QString());
  data->Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
  data->Layer().NewPixel(QStringLiteral("Layer 1"), 16, 12, TZTKColorFormat::RGBA8, TColorRGBA8{40, 80, 120, 200}, 100,
                         TLayerColor::Default(), TZTKBlendMode::Blend, false, 1);
  // The rectangle matches the layer's 16 by 12 pixels: 20 - 4 = 16 and 17 - 5 = 12. Change the
  // size and the location together.
  data->Layer().Active()->SetLocation({4, 5, 20, 17});
  // The selection overlaps the layer only in part: they share x from 4 to 18 and y from 5 to 15,
  // so 14 by 10 pixels. Commands therefore meet layer pixels outside the selection as well as
  // selected places the layer doesn't cover.
  data->Selection().CreateMask({2, 3, 18, 15}, ZTKChannel16Full);
  // The mask has to exist by now, because this saved selection is made from the current one and
  // uses the same rectangle.
  data->Selections().Add(QStringLiteral("Saved"), data->Selection().Mask(), {2, 3, 18, 15});
  // The second saved selection gets a rectangle of the full canvas but no mask, unlike "Saved", so
  // an index from the stream can reach either kind.
  data->Selections().Add(QStringLiteral("Empty"), TRect{0, 0, 32, 24});
  return data;
}

// Values the run is skipped for, being correct but slow (the largest blurs and discs).
using TEntry = TFuzzCommandEntry<TServices>;

// The order of this table is part of the input format, because the first input byte modulo the
// table size picks the entry. With 16 entries, byte 21 gives 21 % 16 = 5, the feather command.
// Inserting, removing or moving an entry makes stored inputs replay a different command.
const std::vector<TEntry>& Entries() {
  using S = const TServices&;
  // Built on the first call and reused for the life of the process. For that reason the factories
  // capture nothing and receive the services as an argument: those are new on each run, while the
  // table stays.
  static const std::vector<TEntry> entries{
      {FuzzParameterOf<TSelectAllCommandParameter>(),
       [](S s) { return std::make_shared<TSelectAllCommand>(s.Localization, s.Check, s.Progress); }},
      {FuzzParameterOf<TDeselectCommandParameter>(),
       [](S s) { return std::make_shared<TDeselectAllCommand>(s.Localization, s.Check, s.Progress); }},
      {FuzzParameterOf<TSelectInverseCommandParameter>(),
       [](S s) {
         return std::make_shared<TSelectInverseCommand>(s.Localization, s.Check, s.Progress, s.Validator);
       }},
      {FuzzParameterOf<TGrowSelectionCommandParameter>(),
       [](S s) { return std::make_shared<TGrowSelectionCommand>(s.Localization, s.Check, s.Progress); }},
      {FuzzParameterOf<TSelectLayerContentCommandParameter>(),
       [](S s) {
         return std::make_shared<TSelectLayerContentCommand>(s.Localization, s.Check, s.Progress,
                                                             s.Validator);
       }},
      {FuzzParameterOf<TFeatherSelectionCommandParameter>(),
       [](S s) {
         // The extra function after this factory is the skip test: a radius of 40 still runs, 41
         // doesn't. Its static_cast is unchecked, so it must name the same parameter type as the
         // entry it belongs to.
         return std::make_shared<TFeatherSelectionCommand>(s.Localization, s.Check, s.Progress, s.Validator);
       },
       [](const TEventsItem& item) { return static_cast<const TFeatherSelectionCommandParameter&>(item).Radius > 40; }},
      {FuzzParameterOf<TModifySelectionCommandParameter>(),
       [](S s) {
         // Here the skip test starts above 200, so 200 itself still runs. Only the upper end is
         // cut off; low values go to the command.
         return std::make_shared<TModifySelectionCommand>(s.Localization, s.Check, s.Progress, s.Validator);
       },
       [](const TEventsItem& item) { return static_cast<const TModifySelectionCommandParameter&>(item).Value > 200; }},
      {FuzzParameterOf<TNewSelectionCommandParameter>(),
       [](S s) { return std::make_shared<TNewSelectionCommand>(s.Localization, s.Check, s.Progress); }},
      {FuzzParameterOf<TDeleteSelectionCommandParameter>(),
       [](S s) { return std::make_shared<TDeleteSelectionCommand>(s.Localization); }},
      {FuzzParameterOf<TSetSelectionPropertiesCommandParameter>(),
       [](S s) { return std::make_shared<TSetSelectionPropertiesCommand>(s.Localization); }},
      {FuzzParameterOf<TDuplicateSelectionCommandParameter>(),
       [](S s) {
         // Duplicate, save and load also receive the document list, which Replay has filled before
         // this factory is called.
         return std::make_shared<TDuplicateSelectionCommand>(s.Localization, s.Check, s.Documents,
                                                             s.Preferences, s.Progress);
       }},
      {FuzzParameterOf<TSaveSelectionCommandParameter>(),
       [](S s) {
         return std::make_shared<TSaveSelectionCommand>(s.Localization, s.Check, s.Progress, s.Documents);
       }},
      {FuzzParameterOf<TLoadSelectionCommandParameter>(),
       [](S s) {
         return std::make_shared<TLoadSelectionCommand>(s.Localization, s.Check, s.Progress, s.Documents,
                                                        s.Validator);
       }},
      {FuzzParameterOf<TCopyToClipboardCommandParameter>(),
       [](S s) { return std::make_shared<TCopyToClipboardCommand>(s.Clipboard, s.Check, s.Localization, s.Progress); }},
      {FuzzParameterOf<TCutToClipboardCommandParameter>(),
       [](S s) {
         // The clipboard commands take clipboard, check, localization and progress in that order,
         // whereas the selection commands above begin with localization.
         return std::make_shared<TCutToClipboardCommand>(s.Clipboard, s.Check, s.Localization, s.Progress,
                                                         s.Colors);
       }},
      {FuzzParameterOf<TPasteFromClipboardCommandParameter>(),
       [](S s) {
         return std::make_shared<TPasteFromClipboardCommand>(s.Clipboard, s.Check, s.Localization,
                                                             s.Progress, s.Tools);
       }},
  };
  return entries;
}

// Sets up the services, document and clipboard from scratch, then lets ReplayFuzzedCommand do the
// run. The data may be empty here, when the input held only the command byte.
void Replay(const TEntry& entry, const uint8_t* data, size_t size) {
  TServices services;
  std::shared_ptr<IDocument> document = std::make_shared<TDataDocument>(1, NewDocument());
  // The list and the local pointer share one document, so commands that go through the list work
  // on the same object that is replayed against.
  services.Documents->Documents.push_back(document);
  TDocumentData& documentData = *document->Data();
  // Filled before the replay, because the clipboard is new and a paste would otherwise start
  // without a copied layer.
  services.Clipboard->SetData(CopyLayerToClipboardData(documentData, documentData.Layer().GetLayer(1)));
  if (ReplayFuzzedCommand(entry, services, document, data, size)) services.Clipboard->ClearData();
}

}  // namespace SelectionCommandsFuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace SelectionCommandsFuzz;
  // An empty input has no command byte, so data[0] must not be read.
  if (size == 0) return 0;
  // Runs before Replay creates the document and its layers.
  StartFuzzEngine();
  const std::vector<TEntry>& entries = Entries();
  Replay(entries[data[0] % entries.size()], data + 1, size - 1);
  return 0;
}
