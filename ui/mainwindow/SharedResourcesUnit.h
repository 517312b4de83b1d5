#pragma once
// The user-interface resources shared by every window, made once at start-up before the
// start-up tasks run and owned by the application from then on: the program's SVG icon
// lists, recoloured to the current style, the engine's memory manager, and the preset import
// and export file dialogs (made when first asked for).

#include "core/Core.Container.h"
#include "ui/mainwindow/Velmira.SVGImageList.h"

#include <QObject>
#include <QRgb>

#include <array>
#include <memory>

class IMessenger;
class QFileDialog;
class TZTKMemoryManager;

class TSharedResources : public QObject {
public:
  // The style's colour that icons drawn in black take.
  static constexpr int IconThemeColor = 5;

  // Named "SharedResources" among its owner's children. Subscribes to style changes, takes the container's memory manager, fills the image lists
  // from the program's image index and prepares them for the current style.
  explicit TSharedResources(TContainer& container, QObject* owner = nullptr);
  ~TSharedResources() override;
  TSharedResources(const TSharedResources&) = delete;
  TSharedResources& operator=(const TSharedResources&) = delete;

  TSVGImageList& ButtonImages() { return FButtonImages; }
  TSVGImageList& HistoryImages() { return FHistoryImages; }
  TSVGImageList& EventLogImages() { return FEventLogImages; }
  TSVGImageList& InfoImages() { return FInfoImages; }
  TSVGImageList& ToolImages() { return FToolImages; }
  TSVGImageList& ExpressionImages() { return FExpressionImages; }
  TSVGImageList& ProfileImages() { return FProfileImages; }
  const std::shared_ptr<TZTKMemoryManager>& ZTKMemoryManager() const { return FZTKMemoryManager; }
  // "Import Presets" and "Export Preset", made on first use: a file dialog is costly to build
  // and the start-up shows neither.
  QFileDialog& PresetsImportDialog();
  QFileDialog& PresetsExportDialog();

  // Always renders anew, strips every black fill attribute (fill="#000000", then fill="#000")
  // so that those parts take the colour from outside, then UpdateImageList.
  static void PrepareImageList(TSVGImageList& imageList, QRgb fillColor);
  // Wraps the images in a group filled with the colour (through the first style, added as
  // "FillColor" when the list has none) and drops what the list had rendered.
  static void UpdateImageList(TSVGImageList& imageList, QRgb fillColor);

private:
  // The five lists, in the order in which they are prepared and updated.
  std::array<TSVGImageList*, 7> ImageLists();
  void StyleChanged(QRgb fillColor);

  TSVGImageList FButtonImages;
  std::shared_ptr<TZTKMemoryManager> FZTKMemoryManager;
  TSVGImageList FHistoryImages;
  TSVGImageList FEventLogImages;
  TSVGImageList FInfoImages;
  TSVGImageList FToolImages;
  TSVGImageList FExpressionImages;
  TSVGImageList FProfileImages;
  std::unique_ptr<QFileDialog> FPresetsImportDialog;
  std::unique_ptr<QFileDialog> FPresetsExportDialog;
  std::shared_ptr<IMessenger> FMessenger;
  int32_t FMessageId = 0;
};
