#pragma once
// Turns the folders of a brushes folder into the library's categories and their files into
// variants, from the brush cache where it knows a file and from the XML file otherwise.

#include "presets/Velmira.BrushLibrary.Variant.h"

#include <QString>
#include <QStringList>

#include <memory>

class TBrushLibrary;

class TBrushLibraryFactory {
public:
  explicit TBrushLibraryFactory(TBrushLibrary& library);

  // The folder's "*.xml" files as the standard resources service lists them.
  QStringList GetVariantFiles(const QString& folder) const;
  // Joins the folder to the category of its name's id, created when the library has none.
  void LoadCategory(const QString& folder);
  std::shared_ptr<TBrushVariant> GetVariant(const QString& fileName);

private:
  TBrushLibrary& FBrushLibrary;
};
