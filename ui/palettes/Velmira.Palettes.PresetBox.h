#pragma once
// How a preset combo box is tied to its preset library: the items, their names and previews
// come from the library, a choice in the box becomes the library's active item, and the
// preset manager gives the box its menu, its remembered drop-down style and size and its
// custom-palette command. The tools palette and the option frames bind their boxes this way;
// each names its own log lines.

#include "core/contracts/Velmira.Interfaces.PresetManagerSelector.h"
#include "core/contracts/Velmira.Interfaces.PresetPreview.h"

#include <QSize>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <memory>

class ILocalization;
class IPaperLibrary;
class IPresetItemsLibrary;
class TOVTImageList;
class TOVTPresetComboBox;
class TOVTTextureComboBox;

using TPresetPreviewFunction = TPresetPreviewBitmap (IPresetPreview::*)(const QUuid&, const TPreviewSettings&);

// What sets one box apart: its list in the preset manager, its picture and its log lines.
struct TPresetBoxKind {
  TPresetManagerSelector Selector = TPresetManagerSelector::Paper;
  TPresetPreviewFunction Preview = nullptr;
  void (*LogCreateError)(int32_t index) = nullptr;
  void (*LogUpdateError)(const QString& id) = nullptr;
};

// The services a box asks; each may be missing, and the box then does without.
struct TPresetBoxServices {
  std::shared_ptr<IPresetManagerSelectorHelper> Selector;
  std::shared_ptr<IPresetPreview> Preview;
  std::shared_ptr<ILocalization> Localization;
};

// Sets the box's ten events. A choice is written only while updateCount is 0 or below, with
// it raised; activated then runs, still under the raised count, with the chosen id.
// updateCount and previewSettings belong to the owner and must outlive the box.
void BindPresetBox(TOVTPresetComboBox& box, std::shared_ptr<IPresetItemsLibrary> library, const TPresetBoxKind& kind,
                   const TPresetBoxServices& services, int32_t& updateCount, const TPreviewSettings& previewSettings,
                   std::function<void(const QUuid&)> activated = {});

// The paper box's own events: the paper as painting lays it, and its scale, contrast,
// brightness and inversion, which adjust the active paper; the value icons are the shared button
// images 77, 78 and 79.
struct TTextureBoxKind {
  void (*LogPreviewError)(const QString& id) = nullptr;
  void (*LogValuesError)(const QString& id) = nullptr;
};
void BindTextureBox(TOVTTextureComboBox& box, std::shared_ptr<IPaperLibrary> library,
                    std::shared_ptr<IPresetPreviewGenerator> generator, const TTextureBoxKind& kind,
                    const TPreviewSettings& previewSettings, std::shared_ptr<const TOVTImageList> buttonImages);

// A control's size in whole pixels.
QSize RoundedPresetSize(QSizeF size);
