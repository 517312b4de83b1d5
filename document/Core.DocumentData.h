#pragma once
// One open document of the application. It creates its engine document, which names it as
// owner, and keeps around it the file name, statistics, tool and print settings, the recorded
// events, the saved selections and the Exif data. The rest of the program reaches the
// layers, the live selection and the guides and grids only through its three accessors. While
// a command, a stroke or a plug-in call runs, its changes collector gathers what changed.

#include "document/Core.DocumentData.Changes.h"
#include "document/Core.DocumentData.GridAccess.h"
#include "document/Core.DocumentData.LayerAccess.h"
#include "document/Core.DocumentData.PrintSettings.h"
#include "document/Core.DocumentData.SelectionAccess.h"
#include "document/Core.DocumentData.Statistics.h"
#include "document/Core.DocumentData.ToolSettings.h"
#include "document/Core.Exif.h"
#include "document/Core.Selections.h"
#include "document/Core.History.h"
#include "engine/base/ZTK.ColorTypes.h"
#include "engine/ZTK.Document.h"
#include "engine/base/ZTK.Types.h"
#include "files/events/Core.Events.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class TDocumentData {
public:
  // A document without layers: the caller adds a background, a first layer, the layers read
  // from a file or those of a copy. With updateNewCount, a name under which no file exists
  // counts one more untitled document. appName ("product version") goes into the Exif data.
  // Raises EVelmiraError, before anything is made, for a side larger than a layer can be.
  TDocumentData(const QString& fileName, int32_t width, int32_t height, int32_t dpi, TZTKColorMode mode,
                bool updateNewCount, const QString& appName);
  // The same with the first history entry's caption and the history's capacity (0 or below
  // keeps no history).
  TDocumentData(const QString& fileName, int32_t width, int32_t height, int32_t dpi, TZTKColorMode mode,
                const QString& undoCaption, int32_t historyCount, bool updateNewCount, const QString& appName);
  ~TDocumentData();

  // The capacity of the history where the preference does not say otherwise.
  static constexpr int32_t DefaultHistoryCount = 40;
  TDocumentData(const TDocumentData&) = delete;
  TDocumentData& operator=(const TDocumentData&) = delete;

  // The documents counted as untitled in this run; new ones are named "Untitled %d" with the
  // count plus 1.
  static int32_t NewCount();

  // The format of the same kind at the document's channel depth.
  TZTKColorFormat ToColorFormat(TZTKColorFormat format) const;

  TZTKDocument& Data() const { return *FData; }
  int32_t Width() const { return FData->Width(); }
  int32_t Height() const { return FData->Height(); }
  int32_t Dpi() const { return FData->DPI(); }
  // Adjusts the engine document inside its update; the same value changes nothing. No range
  // check: readers and dialogs check what they accept.
  void SetDpi(int32_t value);
  // Gives the engine document a new size, resolution and colour mode and records what of them
  // changed; layers, selection and guides are not touched.
  void Adjust(int32_t width, int32_t height, int32_t dpi, TZTKColorMode mode);
  // Changes the impasto lighting the layers share; while any layer has impasto, the whole
  // image is drawn again.
  void ChangeImpasto(const std::function<void(TZTKImpasto&)>& change);
  TZTKColorMode Mode() const { return FData->ColorMode(); }
  TRect Bounds() const { return {0, 0, Width(), Height()}; }

  const QString& FileName() const { return FFileName; }
  void SetFileName(const QString& value) { FFileName = value; }
  // False at creation; only its users change it.
  bool Modified() const { return FModified; }
  void SetModified(bool value) { FModified = value; }
  // The file the document was opened from when it was damaged: saving over it replaces what
  // might still be recovered, so the first save there asks first. Empty for a sound file.
  const QString& DamagedFileName() const { return FDamagedFileName; }
  void SetDamagedFileName(const QString& value) { FDamagedFileName = value; }

  TDocumentDataStatistics& Statistics() const { return *FStatistics; }
  TDocumentDataToolSettings& ToolSettings() const { return *FToolSettings; }
  TDocumentDataPrintSettings& PrintSettings() const { return *FPrintSettings; }
  TLayerAccess& Layer() const { return *FLayer; }
  TGridAccess& Grid() const { return *FGrid; }
  TEvents& Events() const { return *FEvents; }
  TSelectionAccess& Selection() const { return *FSelection; }
  THistory& History() const { return *FHistory; }
  TSelections& Selections() const { return *FSelections; }
  TExif& Exif() const { return *FExif; }
  TDocumentDataChanges& Changes() const { return *FChanges; }

private:
  // Declared in the reverse order of freeing: the Exif data goes first, the statistics and the
  // changes collector, which every other part may record into, last.
  std::unique_ptr<TDocumentDataChanges> FChanges;
  std::unique_ptr<TDocumentDataStatistics> FStatistics;
  std::unique_ptr<TDocumentDataToolSettings> FToolSettings;
  std::unique_ptr<TDocumentDataPrintSettings> FPrintSettings;
  std::unique_ptr<TZTKDocument> FData;
  std::unique_ptr<TLayerAccess> FLayer;
  std::unique_ptr<TGridAccess> FGrid;
  std::unique_ptr<TSelectionAccess> FSelection;
  std::unique_ptr<THistory> FHistory;
  std::unique_ptr<TEvents> FEvents;
  std::unique_ptr<TSelections> FSelections;
  std::unique_ptr<TExif> FExif;
  QString FFileName;
  bool FModified = false;
  QString FDamagedFileName;
};
