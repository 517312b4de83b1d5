// A recorded command that makes a document, replayed from damaged or hostile data: the first
// byte picks new, clone or duplicate, the rest is its parameter's property stream. Whatever the
// values (sizes and resolutions of any sign and size, unknown colour modes, colours of the
// wrong length, opacities beyond 100, names of any length), the command refuses them or makes a
// document of the size asked for (or of its source's), whose layers undo and redo.

#include "commands/Velmira.Command.CloneDocument.h"
#include "commands/Velmira.Command.DuplicateDocument.h"
#include "commands/Velmira.Command.NewDocument.h"
#include "document/Core.DocumentData.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.FuzzCommandReplay.h"
#include "tests/support/Velmira.FuzzEngine.h"
#include "tests/support/Velmira.QuietServices.h"
#include "tests/support/Velmira.StandIn.Localization.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace NewDocumentCommandsFuzz {

// The open documents, which take a new document's data over as the program's windows do.
class TOpeningDocuments : public TDataDocuments {
public:
  std::shared_ptr<IDocument> New(std::unique_ptr<TDocumentData>&& data) override {
    auto document = std::make_shared<TDataDocument>(int32_t(Documents.size()) + 1, std::move(data));
    Documents.push_back(document);
    return document;
  }
};

struct TServices {
  std::shared_ptr<ILocalization> Localization = std::make_shared<TStandInLocalization>();
  std::shared_ptr<ICheck> Check = std::make_shared<TFuzzCheck>();
  std::shared_ptr<IProgress> Progress = std::make_shared<TQuietProgress>();
  std::shared_ptr<TOpeningDocuments> Documents = std::make_shared<TOpeningDocuments>();
  std::shared_ptr<IPreferences> Preferences = FuzzHistoryPreferences();
  std::shared_ptr<ITools> Tools = std::make_shared<TNoTools>();
};

// The source of a clone or a duplicate: a background, a pixel layer away from the origin and a
// group with one member.
std::unique_ptr<TDocumentData> NewSourceDocument() {
  auto data = std::make_unique<TDocumentData>(QString(), 32, 24, 72, TZTKColorMode::RGB8, QStringLiteral("Source"), 8,
                                              false, QString());
  TLayerAccess& layers = data->Layer();
  layers.NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
  layers.NewPixel(QStringLiteral("Layer 1"), 16, 12, TZTKColorFormat::RGBA8, TColorRGBA8{40, 80, 120, 200}, 100,
                  TLayerColor::Default(), TZTKBlendMode::Multiply, false, -1);
  layers.Active()->SetLocation({4, 5, 20, 17});
  layers.NewGroup(QStringLiteral("Group"), TLayerColor::Create(1, 2, 3), false, -1);
  layers.NewPixel(QStringLiteral("Member"), 32, 12, TZTKColorFormat::RGBA8, TColorRGBA8{0, 90, 0, 255}, 60,
                  TLayerColor::Default(), TZTKBlendMode::Blend, true, -1);
  return data;
}

struct TEntry {
  std::function<std::shared_ptr<TEventsItem>()> Parameter;
  std::function<std::shared_ptr<ICommand>(const TServices&)> Command;
  // The size the document made must have: the recorded one, or the source's.
  std::function<std::pair<int32_t, int32_t>(const TEventsItem&)> Size;
};

std::pair<int32_t, int32_t> SourceSize(const TEventsItem&) { return {32, 24}; }

const std::vector<TEntry>& Entries() {
  using S = const TServices&;
  static const std::vector<TEntry> entries{
      {FuzzParameterOf<TNewDocumentCommandParameter>(),
       [](S s) {
         return std::make_shared<TNewDocumentCommand>(s.Documents, s.Localization, s.Preferences, s.Check,
                                                      s.Progress);
       },
       [](const TEventsItem& item) {
         const auto& values = static_cast<const TNewDocumentCommandParameter&>(item);
         return std::pair{values.Width, values.Height};
       }},
      {FuzzParameterOf<TCloneDocumentCommandParameter>(),
       [](S s) {
         return std::make_shared<TCloneDocumentCommand>(s.Documents, s.Localization, s.Check, s.Progress, s.Tools);
       },
       SourceSize},
      {FuzzParameterOf<TDuplicateDocumentCommandParameter>(),
       [](S s) {
         return std::make_shared<TDuplicateDocumentCommand>(s.Documents, s.Localization, s.Check, s.Progress);
       },
       SourceSize},
  };
  return entries;
}

void Replay(const TEntry& entry, const uint8_t* data, size_t size) {
  TServices services;
  std::shared_ptr<IDocument> source = services.Documents->New(NewSourceDocument());
  std::shared_ptr<TEventsItem> parameter = entry.Parameter();
  if (!LoadFuzzedParameter(*parameter, data, size)) return;
  if (!RunFuzzedCommand(*entry.Command(services), source, parameter)) return;
  if (services.Documents->Documents.size() != 2) std::abort();
  TDocumentData& made = *services.Documents->Documents.back()->Data();
  const auto [width, height] = entry.Size(*parameter);
  if (made.Width() != width || made.Height() != height || made.Layer().Count() < 1)
    std::abort();
  StepBackAndForward(made);
}

}  // namespace NewDocumentCommandsFuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace NewDocumentCommandsFuzz;
  if (size == 0) return 0;
  StartFuzzEngine();
  const std::vector<TEntry>& entries = Entries();
  Replay(entries[data[0] % entries.size()], data + 1, size - 1);
  return 0;
}
