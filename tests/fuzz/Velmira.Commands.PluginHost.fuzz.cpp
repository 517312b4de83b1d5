// A recorded command that goes through the plug-in host, replayed from damaged or hostile data:
// the first byte picks applying a filter or saving the document, the rest is its parameter's
// property stream. Whatever the values (filter names not installed or of any length, options
// outside their set, a settings block of any size or content, file names of any form), the
// command refuses them or runs; a filter run leaves an undoable, redoable document and the
// user's own settings back in the host's store. The file a save names is kept to a scratch
// folder: only its last part is used.

#include "commands/Velmira.Command.ApplyFilter.h"
#include "commands/Velmira.Command.SaveDocument.h"
#include "core/Core.MemoryStream.h"
#include "core/Core.Stream.h"
#include "core/contracts/Velmira.Interfaces.MostRecentlyUsed.h"
#include "document/Core.DocumentData.h"
#include "plugins/Velmira.PluginHost.FilterData.h"
#include "tests/support/Velmira.DataDocument.h"
#include "tests/support/Velmira.FakeSelectionValidator.h"
#include "tests/support/Velmira.FuzzEngine.h"
#include "tests/support/Velmira.StandIn.FilterHost.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace PluginHostCommandsFuzz {

// A host whose filters run as scripted and which writes a small file for any format.
class TWritingHost : public TStandInFilterHost {
public:
  using TStandInFilterHost::TStandInFilterHost;
  bool SupportsFormat(TPluginHostFormatKind, const QString& fileName) override { return !fileName.isEmpty(); }
  bool SaveDocument(TDocumentData*, const QString& fileName, TPluginHostSaveOptions) override {
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write("saved") == 5;
  }
};

class TQuietMRU : public IMostRecentlyUsed {
public:
  bool LoadSession(const TSessionValues&) override { return false; }
  bool SaveSession(TSessionValues&) override { return false; }
  void AddFileName(const QString&) override {}
  void RemoveFileName(const QString&) override {}
  QStringList GetFileNames() const override { return {}; }
  int32_t Count() const override { return 0; }
  void Clear() override {}
};

std::unique_ptr<TDocumentData> NewFilterDocument() {
  auto data = std::make_unique<TDocumentData>(QString(), 32, 24, 72, TZTKColorMode::RGB8, QStringLiteral("New"), 8,
                                              false, QString());
  data->Layer().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
  data->Layer().NewPixel(QStringLiteral("Layer 1"), 16, 12, TZTKColorFormat::RGBA8, TColorRGBA8{40, 80, 120, 200}, 100,
                         TLayerColor::Default(), TZTKBlendMode::Blend, false, 1);
  data->Selection().CreateMask({2, 3, 18, 15}, ZTKChannel16Full);
  return data;
}

// The user's own settings of the installed filter, which a replay must leave in the store.
const QByteArray UserSettings("user's settings", 15);

QByteArray Stored(IPluginHostFilterData& store, const QByteArray& name) {
  const uint32_t size = store.Size(name);
  QByteArray block(qsizetype(size), '\0');
  if (size == 0 || !store.Read(name, block.data(), size)) return {};
  return block;
}

void ApplyFilter(const std::shared_ptr<IDocument>& document, TMemoryStream& stream) {
  auto store = std::make_shared<TPluginHostFilterData>();
  store->Write("Blur", UserSettings.constData(), uint32_t(UserSettings.size()));
  auto host = std::make_shared<TWritingHost>(store);
  // The dialog, when it shows, keeps what the user chose before.
  host->DialogSettings = UserSettings;
  auto parameter = NewEventsItem<TApplyFilterCommandParameter>();
  try {
    if (!parameter->LoadFrom(&stream)) return;
  } catch (const EStreamError&) {
    return;
  }
  TApplyFilterCommand command(host, std::make_shared<TFuzzCheck>(), std::make_shared<TTestMessenger>(), store,
                              std::make_shared<TFakeSelectionValidator>());
  if (command.CanExecute(document, parameter) != TCanExecuteResult::Ok) return;
  if (command.Execute(document, parameter)) {
    std::shared_ptr<IDocument> updated = document;
    command.Update(updated);
    THistoryItemRestoreOptions options;
    document->Data()->History().StepBack(options);
    document->Data()->History().StepForward(options);
  }
  if (Stored(*store, "Blur") != UserSettings) std::abort();
}

void SaveDocument(const std::shared_ptr<IDocument>& document, TMemoryStream& stream) {
  static QTemporaryDir folder;
  auto parameter = NewEventsItem<TSaveDocumentCommandParameter>();
  try {
    if (!parameter->LoadFrom(&stream)) return;
  } catch (const EStreamError&) {
    return;
  }
  const QString last = QFileInfo(parameter->FileName).fileName();
  const bool inFolder = !last.isEmpty() && last != QStringLiteral(".") && last != QStringLiteral("..");
  parameter->FileName = inFolder ? folder.filePath(last) : folder.path();
  auto store = std::make_shared<TPluginHostFilterData>();
  TSaveDocumentCommand command(std::make_shared<TWritingHost>(store), std::make_shared<TQuietMRU>(),
                               std::make_shared<TStandInPreferences>());
  if (command.CanExecute(document, parameter) != TCanExecuteResult::Ok) return;
  try {
    if (command.Execute(document, parameter)) {
      std::shared_ptr<IDocument> updated = document;
      command.Update(updated);
    }
  } catch (const EVelmiraError&) {
    // A file that cannot be written is reported by the command's caller.
  }
  QDir(folder.path()).removeRecursively();
  QDir().mkpath(folder.path());
}

}  // namespace PluginHostCommandsFuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace PluginHostCommandsFuzz;
  if (size == 0) return 0;
  StartFuzzEngine();
  std::shared_ptr<IDocument> document = std::make_shared<TDataDocument>(1, NewFilterDocument());
  TMemoryStream stream(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
  if (data[0] % 2 == 0)
    ApplyFilter(document, stream);
  else
    SaveDocument(document, stream);
  return 0;
}
