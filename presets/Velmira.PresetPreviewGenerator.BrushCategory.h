#pragma once
// The picture of a brush category: its image file, "<name>.jpg", ".jpeg" or ".png", looked up
// in the installation's brushes folder first and in the user's second, decoded within the
// imaging's size limit.

#include "core/contracts/Velmira.Interfaces.PresetPreview.h"
#include "core/contracts/Velmira.Interfaces.PreviewImaging.h"
#include "core/contracts/Velmira.Interfaces.StandardResources.h"

#include <QString>

#include <memory>

class TBrushCategoryPreviewGenerator {
public:
  TBrushCategoryPreviewGenerator(std::shared_ptr<IStandardResources> resources, std::shared_ptr<IPreviewImaging> imaging,
                                 QString standardFolder, QString userFolder);

  // The image file of the category's name; none when there is no such file or it does not
  // decode.
  TPresetPreviewBitmap GetPreview(const QString& categoryName) const;
  // The file that holds the category's picture; empty when there is none.
  QString ImageFileOf(const QString& categoryName) const;

private:
  std::shared_ptr<IStandardResources> FResources;
  std::shared_ptr<IPreviewImaging> FImaging;
  QString FStandardFolder;
  QString FUserFolder;
};
