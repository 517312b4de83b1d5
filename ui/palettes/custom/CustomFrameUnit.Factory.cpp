/*
 * Turns palette files into dock frames, both for the files found in the folder and for a newly
 * made palette. Both paths go through CreateFrame, which logs a standard exception and returns
 * null, so one bad file does not stop the others. A new palette is first written to disk and then
 * read back like any existing one.
 */
#include "ui/palettes/custom/CustomFrameUnit.Factory.h"

#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.StandardResources.h"
#include "ui/palettes/custom/CustomFrameUnit.h"
#include "ui/palettes/custom/Velmira.CustomPalettes.Names.h"
#include "ui/palettes/custom/Velmira.CustomPalettes.XMLWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

TCustomPalettesFactory::TCustomPalettesFactory(TContainer& container, QString folder, QString shortVersion)
    : FContainer(container), FResources(container.Resolve<IStandardResources>()), FFolder(std::move(folder)),
      FShortVersion(std::move(shortVersion)) {}

std::unique_ptr<TOVTDockFrame> TCustomPalettesFactory::CreateFrame(const QString& fileName) {
  try {
    auto frame = std::make_unique<TCustomFrame>(FContainer, fileName, FShortVersion);
    frame->setObjectName(CustomFrameName(fileName));
    return frame;
  } catch (const std::exception& e) {
    TLog<TCustomPalettesFactory>::Error(
        e, QStringLiteral("Failed to create custom palette %1").arg(QFileInfo(fileName).fileName()));
    return nullptr;
  }
}

std::vector<std::unique_ptr<TOVTDockFrame>> TCustomPalettesFactory::CreateAll() {
  std::vector<std::unique_ptr<TOVTDockFrame>> frames;
  QSet<QString> idents;
  for (const QString& fileName : FResources->GetFiles(FFolder, QStringLiteral("*.xml"))) {
    std::unique_ptr<TOVTDockFrame> frame = CreateFrame(fileName);
    if (!frame)
      continue;
    // Two copies of one palette's file would give two palettes of one Ident.
    if (idents.contains(frame->Ident())) {
      TLog<TCustomPalettesFactory>::Warning(
          QStringLiteral("Custom palette %1 is skipped: another file holds the same palette")
              .arg(QFileInfo(fileName).fileName()));
      continue;
    }
    // Recorded before the move below, which leaves frame null.
    idents.insert(frame->Ident());
    frames.push_back(std::move(frame));
  }
  return frames;
}

std::unique_ptr<TOVTDockFrame> TCustomPalettesFactory::CreateNew(const QString& title,
                                                                  const TCustomPaletteCommand& command) {
  if (!QDir().mkpath(FFolder))
    throw ECustomPaletteFileError(QStringLiteral("Cannot create the folder %1").arg(FFolder));
  const QString fileName = CustomPaletteFileName(FFolder, title);
  // The file starts without commands and with a fresh GUID, from which the frame's Ident is made.
  TCustomPalettesXMLWriter(title, QUuid::createUuid()).WriteFile(fileName, FShortVersion);
  std::unique_ptr<TOVTDockFrame> frame = CreateFrame(fileName);
  // The command is added to the frame, not to the file just written; it reaches the file when the
  // frame saves its session. An invalid command leaves the new palette empty. The cast holds
  // because CreateFrame makes no other frame type.
  if (frame && command.IsValid())
    static_cast<TCustomFrame*>(frame.get())->AddCommand(command);
  return frame;
}

void RegisterCustomPalettesFactoryTypes(const QString& folder, const QString& shortVersion) {
  TTypesRegistry::Add(typeid(ICustomPalettesFactory), typeid(TCustomPalettesFactory), QString(),
                      [folder, shortVersion](TContainer& container) -> std::shared_ptr<void> {
                        // Converted to the interface pointer before it becomes shared_ptr<void>,
                        // so that the erased address is that of the ICustomPalettesFactory part.
                        std::shared_ptr<ICustomPalettesFactory> factory =
                            std::make_shared<TCustomPalettesFactory>(container, folder, shortVersion);
                        return factory;
                      });
}
