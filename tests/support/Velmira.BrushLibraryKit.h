#pragma once
// A real brush library over brushes folders in a temporary folder, for tests that need variants:
// each variant is an XML file written into a category folder of the user's brushes folder and
// added through the library, as the program adds them.

#include "core/Velmira.StandardResources.h"
#include "presets/Velmira.BrushLibrary.Variant.XMLWriter.h"
#include "presets/Velmira.BrushLibrary.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

class TBrushLibraryKit {
public:
  static constexpr char KitVersion[] = "1.0";

  explicit TBrushLibraryKit(std::shared_ptr<IMessenger> messenger = nullptr)
      : Resources(std::make_shared<TStandardResources>()),
        Library(std::make_shared<TBrushLibrary>(Resources, std::move(messenger),
                                                TBrushLibraryFolders{StandardFolder(), UserFolder()},
                                                QString::fromLatin1(KitVersion))) {}

  QString StandardFolder() const { return Dir.filePath(QStringLiteral("Standard/Brushes")); }
  QString UserFolder() const { return Dir.filePath(QStringLiteral("User/Brushes")); }

  // Writes a variant file into the folder (made when missing) and answers its name.
  static QString WriteVariant(const QString& folder, const QString& fileName, const QUuid& id, const QString& name,
                              const TPaintCoreBrushSettings& settings = TPaintCoreBrushSettings::Default(),
                              const TBrushVariantInput& input = BrushLibraryDefaultInput,
                              const TBrushVariantPresets& presets = BrushVariantDefaultPresets()) {
    QDir().mkpath(folder);
    const QString file = QDir(folder).filePath(fileName);
    TBrushVariantXMLWriter(file, QString::fromLatin1(KitVersion)).WriteFile(id, name, input, presets, settings);
    return file;
  }

  // A new variant with these settings in the category "Kit", made the active one.
  std::shared_ptr<IBrushVariant> AddActive(const QUuid& id,
                                           const TPaintCoreBrushSettings& settings = TPaintCoreBrushSettings::Default()) {
    const QString name = QStringLiteral("Variant %1").arg(++FCount);
    const QString file = WriteVariant(QDir(UserFolder()).filePath(QStringLiteral("Kit")), name + QStringLiteral(".xml"),
                                      id, name, settings);
    const QUuid added = Library->AddVariant(file, QStringLiteral("Kit"));
    Library->SetActiveVariant(added);
    return Library->GetVariant(added);
  }

  // Makes an empty category active, so that the library has no active variant.
  void ActivateEmptyCategory() { Library->SetActiveCategory(Library->GetOrCreateCategory(QStringLiteral("Empty"))->Id()); }

  QTemporaryDir Dir;
  std::shared_ptr<TStandardResources> Resources;
  std::shared_ptr<TBrushLibrary> Library;

private:
  int32_t FCount = 0;
};
