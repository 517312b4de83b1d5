#pragma once
// The preset boxes of the tools' option frames: a list with only the Menu button, and the
// gradient box that the gradient and paint bucket frames share, whose own picture shows the
// active gradient in the current foreground and background colours.

#include "ui/palettes/Velmira.Palettes.PresetBox.h"

#include <QImage>
#include <QSizeF>

class IColors;
class IGradientLibrary;
class TOVTImageList;
class TOVTPresetComboBox;

// List style, the Menu button alone (18 wide, button image 16).
void SetupFramePresetBox(TOVTPresetComboBox& box, const TOVTImageList& images);

// Binds box to the gradient library as BindPresetBox does, with the error lines of logCreate
// and logUpdate; the box's picture is drawn anew at its size in the colours of colors (opaque),
// uncached, since it changes with them.
void BindFrameGradientBox(TOVTPresetComboBox& box, std::shared_ptr<IGradientLibrary> library,
                          const TPresetBoxServices& services, std::shared_ptr<IColors> colors,
                          void (*logCreate)(int32_t index), void (*logUpdate)(const QString& id), int32_t& updateCount,
                          const TPreviewSettings& previewSettings, std::function<void(const QUuid&)> activated = {});
