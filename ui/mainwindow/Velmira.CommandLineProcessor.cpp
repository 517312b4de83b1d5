/*
 * Sorts file paths by extension and opens them as presets, events or documents. Paths come in two
 * ways: ProcessParams takes the program's arguments in one batch, and HandOver queues single paths
 * until the program is free. Both end in Process, which filters the batch and passes it to Open
 * through the command factory.
 */
#include "ui/mainwindow/Velmira.CommandLineProcessor.h"

#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <array>
#include <utility>

// The preset helper may be null, which Open checks; the other services are used unchecked. The
// arguments function is called only when ProcessParams runs.
TCommandLineProcessor::TCommandLineProcessor(std::shared_ptr<IUserInteraction> userInteraction,
                                             std::shared_ptr<ICommandFactory> commandFactory,
                                             std::shared_ptr<IFileCommandParameters> parameters,
                                             std::shared_ptr<IPresetManagerImportExportHelper> presetHelper,
                                             std::shared_ptr<IToolsHelper> toolsHelper, TArguments arguments)
    : FUserInteraction(std::move(userInteraction)), FCommandFactory(std::move(commandFactory)),
      FParameters(std::move(parameters)), FPresetHelper(std::move(presetHelper)), FToolsHelper(std::move(toolsHelper)),
      FArguments(std::move(arguments)) {}

// Only the last suffix counts and case does not: "brush.Abr" gives ".ABR" and is a preset. A name
// without a suffix, or with one in neither table, counts as a document.
TCommandLineFileType TCommandLineProcessor::GetFileType(const QString& path) {
  static const std::array<const char*, 8> Presets = {".PAP", ".IMS", ".GRD", ".PBV", ".CBR", ".VSH", ".ACO", ".ABR"};
  static const std::array<const char*, 5> Refused = {".ASL", ".VKS", ".PLG", ".XML", ".VMTEAM"};
  const QString suffix = QFileInfo(path).suffix();
  const QString extension = suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix.toUpper();
  for (const char* preset : Presets)
    if (extension == QLatin1String(preset))
      return TCommandLineFileType::Preset;
  if (extension == QLatin1String(".VME"))
    return TCommandLineFileType::Events;
  for (const char* refused : Refused)
    if (extension == QLatin1String(refused))
      return TCommandLineFileType::Unsupported;
  return TCommandLineFileType::Document;
}

bool TCommandLineProcessor::CanProcess() const {
  return !FUserInteraction->IsBlocked(TInteraction::Application) && !FToolsHelper->ToolInUseOrIsPainting();
}

void TCommandLineProcessor::ProcessParams() { Process(FArguments()); }

void TCommandLineProcessor::HandOver(const QString& path) {
  FHandedOver.append(path);
  TakeHandedOver();
}

// Runs both from HandOver and from the retry timer, so it has to cope with an empty queue and with
// a program that is still busy.
void TCommandLineProcessor::TakeHandedOver() {
  if (FHandedOver.isEmpty())
    return;
  if (!CanProcess()) {
    // One single-shot timer serves the whole queue. Starting it again while it waits restarts the
    // interval, so several paths handed over in a row lead to one retry.
    if (!FRetry) {
      FRetry = std::make_unique<QTimer>();
      FRetry->setSingleShot(true);
      FRetry->setInterval(RetryMs);
      QObject::connect(FRetry.get(), &QTimer::timeout, [this] { TakeHandedOver(); });
    }
    FRetry->start();
    return;
  }
  // The queue is emptied before the loop, so a path handed over during processing goes into a
  // fresh list and does not disturb the one being walked. Each path is processed alone and
  // therefore opens by its own type.
  for (const QString& path : std::exchange(FHandedOver, {}))
    Process({path});
}

void TCommandLineProcessor::Process(const QStringList& paths) {
  for (const QString& path : paths)
    TLog<TCommandLineProcessor>::Info("Command line argument: %s", path);
  // A batch that arrives while the program is busy is not kept here; only the queue behind
  // HandOver waits.
  if (paths.isEmpty() || !CanProcess())
    return;
  // The first path decides the type for the whole batch, even if that file does not exist. With
  // a.abr, b.pap and c.vme, the first two are imported as presets and c.vme is left out.
  const TCommandLineFileType type = GetFileType(paths.front());
  QStringList files;
  for (const QString& path : paths)
    if (QFileInfo(path).isFile() && GetFileType(path) == type)
      files.append(path);
  if (files.isEmpty())
    return;
  // The type and the list are captured by value, so the action does not depend on this call's
  // locals, but the processor itself must still exist when it runs.
  FCommandFactory->Execute(false, [this, type, files] { Open(type, files); });
}

// Expects at least one path, which Process ensures, since the warnings read the first one. Presets
// are imported one by one, while events and documents go into a single command with one parameter
// per file.
void TCommandLineProcessor::Open(TCommandLineFileType type, const QStringList& paths) {
  TCommandParameters parameters;
  switch (type) {
  case TCommandLineFileType::Preset:
    TLog<TCommandLineProcessor>::Info("Opening preset files (%d)", int32_t(paths.size()));
    if (!FPresetHelper) {
      TLog<TCommandLineProcessor>::Warning("Preset import is not available for %s", QFileInfo(paths.front()).fileName());
      return;
    }
    for (const QString& path : paths)
      FPresetHelper->ImportPreset(path);
    return;
  case TCommandLineFileType::Events:
    TLog<TCommandLineProcessor>::Info("Opening events files (%d)", int32_t(paths.size()));
    for (const QString& path : paths)
      parameters.push_back(FParameters->OpenEvents(path));
    FCommandFactory->Execute(QStringLiteral("OpenEvents"), std::move(parameters),
                             {TCommandOption::IgnoreBlockedUserInteraction});
    return;
  case TCommandLineFileType::Document:
    TLog<TCommandLineProcessor>::Info("Opening document files (%d)", int32_t(paths.size()));
    for (const QString& path : paths)
      parameters.push_back(FParameters->OpenDocument(path, true));
    FCommandFactory->Execute(QStringLiteral("OpenDocument"), std::move(parameters),
                             {TCommandOption::IgnoreBlockedUserInteraction});
    return;
  case TCommandLineFileType::Unsupported:
    TLog<TCommandLineProcessor>::Warning("Unsupported file type %s", QFileInfo(paths.front()).fileName());
    return;
  }
}

void RegisterCommandLineProcessorTypes() {
  TTypesRegistry::Add(typeid(IMainFormCommandLine), typeid(TCommandLineProcessor), {}, [](TContainer& container) {
    auto presets = container.HasService<IPresetManagerImportExportHelper>()
                       ? container.Resolve<IPresetManagerImportExportHelper>()
                       : nullptr;
    // The first argument is the program's own path, so it is cut off. The singleton matters
    // because the queue and its timer live in the object.
    return std::shared_ptr<void>(std::static_pointer_cast<IMainFormCommandLine>(std::make_shared<TCommandLineProcessor>(
        container.Resolve<IUserInteraction>(), container.Resolve<ICommandFactory>(),
        container.Resolve<IFileCommandParameters>(), std::move(presets), container.Resolve<IToolsHelper>(),
        [] { return QCoreApplication::arguments().mid(1); })));
  }).AsSingleton();
}
