// Feeds arbitrary path lists to the command-line processor, as the program's arguments or as
// the text/uri-list of a drop on the document area. The first byte chooses: bit 0 a drop,
// bit 1 a blocked program, bit 2 a busy tool; the rest is the arguments, one a line, or the
// dropped list. Relative paths lie in a scratch folder holding one file of each kind and a
// folder named like a document.
// Whatever runs opens or imports only existing files of the first path's kind, in the order
// given, through the one command of that kind, and nothing runs while blocked or busy.

#include "ui/mainwindow/MainformUnit.DroppedFiles.h"
#include "ui/mainwindow/Velmira.CommandLineProcessor.h"
#include "tests/support/Velmira.Commands.TestKit.h"
#include "tests/support/Velmira.StandIn.ToolsHelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

class TFileParameter : public TCommandParameter {
public:
  explicit TFileParameter(QString fileName) : FileName(std::move(fileName)) {}
  QString FileName;
};

class TFuzzParameters : public IFileCommandParameters {
public:
  TCommandParameterPtr SaveDocument(const QString&, TSaveDocumentCommandOptions) override { std::abort(); }
  TCommandParameterPtr OpenDocument(const QString& fileName, bool) override {
    return std::make_shared<TFileParameter>(fileName);
  }
  TCommandParameterPtr OpenEvents(const QString& fileName) override {
    return std::make_shared<TFileParameter>(fileName);
  }
  TCommandParameterPtr CloseDocument(int32_t) override { std::abort(); }
  TCommandDialogClass NewDocumentDialog() override { std::abort(); }
};

class TFuzzPresets : public IPresetManagerImportExportHelper {
public:
  void ImportPresets() override {}
  void ImportPreset(const QString& fileName) override { Imported.append(fileName); }
  void ExportPreset(TPresetsExporterPreset, const QUuid&) override {}
  QStringList Imported;
};

class TFuzzFactory : public ICommandFactory {
public:
  QStringList GetExecuting() const override { return {}; }
  int32_t Actions = 0;
  QString Name;
  QStringList Files;

protected:
  std::shared_ptr<IDocument> ActiveDocument() override { return nullptr; }
  void ExecuteDialog(std::shared_ptr<IDocument>, const QString&, const TCommandDialogClass&, TCommandOptions) override {
    std::abort();
  }
  void ExecuteParameters(std::shared_ptr<IDocument>, const QString& name, TCommandParameters parameters,
                         TCommandOptions, TCommandResult) override {
    if (!Name.isEmpty())
      std::abort();
    Name = name;
    for (const TCommandParameterPtr& parameter : parameters)
      Files.append(dynamic_cast<const TFileParameter&>(*parameter).FileName);
  }
  bool ExecuteAction(bool, TCommandAction action, TCommandOptions) override {
    ++Actions;
    action();
    return true;
  }
};

// The scratch folder, made once; relative paths of the input lie in it.
QDir ScratchFolder() {
  static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/velmira-fuzz-XXXXXX"));
  static const bool made = [] {
    for (const char* name : {"a.vmd", "b.VME", "c.pap", "d.xml", "e", "f.png", "g.abr"}) {
      QFile file(folder.filePath(QString::fromLatin1(name)));
      if (!file.open(QIODevice::WriteOnly))
        return false;
    }
    return QDir(folder.path()).mkdir(QStringLiteral("h.vmd"));
  }();
  if (!folder.isValid() || !made)
    std::abort();  // the harness itself failed, not the code under test
  return QDir(folder.path());
}

// The paths an action may open: the existing files among the given ones, of the first's kind.
QStringList Expected(const QStringList& paths) {
  QStringList files;
  if (paths.isEmpty())
    return files;
  const TCommandLineFileType type = TCommandLineProcessor::GetFileType(paths.front());
  for (const QString& path : paths)
    if (QFileInfo(path).isFile() && TCommandLineProcessor::GetFileType(path) == type)
      files.append(path);
  return files;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0)
    return 0;
  const QByteArray text(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
  QStringList paths;
  if (data[0] & 1) {
    QMimeData drop;
    drop.setData(QStringLiteral("text/uri-list"), text);
    paths = DroppedLocalFiles(drop);
  } else {
    paths = QString::fromUtf8(text).split(QLatin1Char('\n'));
  }
  const QDir folder = ScratchFolder();
  for (QString& path : paths)
    if (!path.isEmpty())
      path = folder.filePath(path);

  auto interaction = std::make_shared<TFakeUserInteraction>();
  auto tools = std::make_shared<TStandInSpaceBarToolsHelper>(nullptr);
  auto factory = std::make_shared<TFuzzFactory>();
  auto presets = std::make_shared<TFuzzPresets>();
  const bool blocked = (data[0] & 2) != 0;
  if (blocked)
    interaction->Block(TInteractions{TInteraction::Application});
  tools->Busy = (data[0] & 4) != 0;
  TCommandLineProcessor processor(interaction, factory, std::make_shared<TFuzzParameters>(), presets, tools,
                                  [&paths] { return paths; });
  processor.ProcessParams();

  const QStringList expected = blocked || tools->Busy ? QStringList() : Expected(paths);
  if (factory->Actions != (expected.isEmpty() ? 0 : 1))
    std::abort();
  if (expected.isEmpty())
    return 0;
  switch (TCommandLineProcessor::GetFileType(paths.front())) {
  case TCommandLineFileType::Preset:
    if (presets->Imported != expected || !factory->Name.isEmpty())
      std::abort();
    break;
  case TCommandLineFileType::Events:
    if (factory->Name != QStringLiteral("OpenEvents") || factory->Files != expected)
      std::abort();
    break;
  case TCommandLineFileType::Document:
    if (factory->Name != QStringLiteral("OpenDocument") || factory->Files != expected)
      std::abort();
    break;
  case TCommandLineFileType::Unsupported:
    if (!factory->Name.isEmpty() || !presets->Imported.isEmpty())
      std::abort();
    break;
  }
  return 0;
}
