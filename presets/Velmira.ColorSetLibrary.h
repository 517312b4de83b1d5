#pragma once
// The program's one colour set: a list of swatches in display order, duplicates allowed, held
// under a lock because a capture runs on a command's worker while the palettes and painting
// read it. Every change sends one TColorSetChangedMessage.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.Presets.h"
#include "core/contracts/Velmira.Interfaces.StandardResources.h"
#include "presets/Velmira.ColorSetLibrary.Sorter.h"

#include <memory>
#include <mutex>
#include <vector>

class TColorSetLibrary : public IColorSetLibrary {
public:
  using Inject = TInject<IStandardResources, IMessenger>;
  TColorSetLibrary(std::shared_ptr<IStandardResources> resources, std::shared_ptr<IMessenger> messenger);

  // The list never grows past what the file's count field holds.
  static constexpr size_t MaxSwatches = 65535;

  void LoadDefault(bool append) override;
  // False, nothing changed, for a file the resources do not know or cannot read as a colour
  // set. Otherwise the list is emptied unless append and the file's colours are appended.
  bool LoadFromFile(const QString& fileName, bool append) override;
  // Replaces the file atomically; raises when it cannot be written.
  bool SaveToFile(const QString& fileName) override;
  // The index of the colour appended; -1, nothing changed, when the list is full.
  int32_t AddSwatch(TColorRGB8 color) override;
  // Raises EArgumentOutOfRange outside 0 .. SwatchCount() - 1.
  TColorRGB8 GetSwatch(int32_t index) override;
  // False outside 0 .. SwatchCount() - 1.
  bool SetSwatch(int32_t index, TColorRGB8 color);
  bool DeleteSwatch(int32_t index) override;
  int32_t SwatchCount() override;
  std::vector<TColorRGB8> Swatches() override;
  // False for an empty list.
  bool SortSwatches(TColorSetSortOrder order, bool dsc) override;
  // tolerance: 0 .. 200 and above, as TColorSetCapture takes it.
  bool CaptureSwatches(const TZTKBitmap* bitmap, const TRect& area, uint8_t tolerance, bool append) override;

private:
  // Appends up to the limit; the list is emptied first unless append.
  void Append(const std::vector<TColorRGB8>& colors, bool append);
  void NotifyChanged();

  std::shared_ptr<IStandardResources> FResources;
  std::shared_ptr<IMessenger> FMessenger;
  std::mutex FLock;
  std::vector<TColorRGB8> FSwatches;
};

// Registers TColorSetLibrary as the one IColorSetLibrary.
void RegisterColorSetLibraryTypes();
