#pragma once
// Brush sets (".abr", versions 1, 2 and 6) imported as one brush category named after the
// file: every sampled tip becomes a gray captured brush and a variant that paints with it;
// computed brushes are skipped. A damaged file keeps the brushes read before the damage.

#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.PresetsImporter.h"
#include "core/contracts/Velmira.Interfaces.StandardResources.h"
#include "presets/Velmira.PresetsImporter.ABRFormat.ABRFile.h"

#include <QSet>
#include <QString>

#include <memory>

struct TPresetsImporterABRServices {
  std::shared_ptr<IBrushLibrary> BrushLibrary;
  std::shared_ptr<ICapturedLibrary> CapturedLibrary;
  std::shared_ptr<ILocalization> Localization;
  std::shared_ptr<IStandardResources> Resources;
  // The standard and the user's brushes folders, and the program's "major.minor".
  QString StandardBrushesFolder;
  QString UserBrushesFolder;
  QString ShortVersion;
};

class TPresetsImporterABRFormat : public IPresetsImporterFormat {
public:
  static constexpr char CategoryImageName[] = "New ABR Brush Category.jpg";

  explicit TPresetsImporterABRFormat(TPresetsImporterABRServices services);

  bool CanImport(const QString& fileExt) override;
  // Raises EVelmiraError when a folder or file cannot be made, or when the file is damaged
  // before its first brush; an unknown kind of file gives the empty result.
  TPresetsImporterResult Import(const QString& fileName) override;

private:
  struct TBrush;

  QString Translate(const QString& text) const;
  QString CategoryName(const QString& fileName) const;
  void ReadVersion1Or2(int16_t version, const QString& category, TPresetsImporterResult& result);
  void ReadVersion6(int16_t subversion, const QString& category, TPresetsImporterResult& result);
  void ImportBrush(const TBrush& brush, const QString& category, TPresetsImporterResult& result);
  QString CategoryFolder(const QString& category) const;

  TPresetsImporterABRServices FServices;
  TABRFile FABRFile;
  // The variant files the current import wrote: looking for a free file name takes them as
  // taken without asking the file system, so that a set of equal names is not quadratic.
  QSet<QString> FWrittenFiles;
};

void RegisterPresetsImporterABRFormatTypes();
