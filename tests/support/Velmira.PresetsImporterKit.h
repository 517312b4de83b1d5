/*
 * Sets up two importers, one for each format, that are handed the same brush library, captured
 * library and user brush folder. Everything hangs on one temporary folder: the paths come from it,
 * the libraries take the paths, and the importers take the libraries.
 */
#pragma once
// The package and brush-set importers over fresh brush and captured libraries in a temporary
// folder, with the platform's real ZIP reader and image codecs, for the fuzz targets and the
// benchmarks.

#include "core/Velmira.StandardResources.h"
#include "platform/Velmira.PreviewImaging.h"
#include "platform/Velmira.ZipArchive.h"
#include "presets/Velmira.BrushLibrary.h"
#include "presets/Velmira.CapturedLibrary.h"
#include "presets/Velmira.PresetsImporter.ABRFormat.h"
#include "presets/Velmira.PresetsImporter.PBVFormat.h"

#include <QTemporaryDir>

#include <memory>

class TPresetsImporterKit {
public:
  // Members are initialised in the order they are declared below, and each initialiser reads only
  // members declared before it. filePath only composes a path; it creates no folder.
  TPresetsImporterKit()
      : Brushes(Dir.filePath(QStringLiteral("User/Brushes"))), Resources(std::make_shared<TStandardResources>()),
        Library(std::make_shared<TBrushLibrary>(
            Resources, nullptr, TBrushLibraryFolders{Dir.filePath(QStringLiteral("Standard/Brushes")), Brushes},
            QStringLiteral("1.0"))),
        Captured(std::make_shared<TCapturedLibrary>(Resources, nullptr, nullptr,
                                                    TPresetFileFolders{Dir.filePath(QStringLiteral("Standard/Captured")),
                                                                       Dir.filePath(QStringLiteral("User/Captured"))})),
        Format(TPresetsImporterPBVServices{Library, Captured, nullptr, std::make_shared<TPreviewImaging>(),
                                           std::make_shared<TZipArchives>(), Brushes, QStringLiteral("1.0")}),
        ABRFormat(TPresetsImporterABRServices{Library, Captured, nullptr, Resources, Dir.filePath(QStringLiteral("Standard/Brushes")),
                                              Brushes, QStringLiteral("1.0")}) {}

  // Must stay the first member: the paths are built from it, and it is destroyed last, removing
  // the folder after the kit has released its importers and libraries.
  QTemporaryDir Dir{QDir::tempPath() + QStringLiteral("/velmira-import-XXXXXX")};
  // Declared ahead of Library and both formats, which copy this path while they are built.
  QString Brushes;
  std::shared_ptr<TStandardResources> Resources;
  std::shared_ptr<TBrushLibrary> Library;
  std::shared_ptr<TCapturedLibrary> Captured;
  TPresetsImporterPBVFormat Format;
  TPresetsImporterABRFormat ABRFormat;
};
