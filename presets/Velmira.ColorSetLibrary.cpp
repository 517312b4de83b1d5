/*
 * Keeps the shared swatch list and connects it with the ACO reader and writer, the sorter and the
 * capture. Each access to the list takes FLock, and changes are announced only after it is
 * released: the mutex is not recursive, so a listener that reads the set from within the message
 * would otherwise block for ever. Slow work, such as reading a file or scanning a bitmap, is done
 * on separate lists before the lock is taken.
 */
#include "presets/Velmira.ColorSetLibrary.h"

#include "core/Core.AtomicFile.h"
#include "core/Core.TypesRegistry.h"
#include "engine/ZTK.Bitmap.h"
#include "presets/Velmira.ColorSetLibrary.ACOReader.h"
#include "presets/Velmira.ColorSetLibrary.ACOWriter.h"
#include "presets/Velmira.ColorSetLibrary.Capture.h"
#include "presets/Velmira.ColorSetLibrary.DefaultSet.h"

#include <algorithm>

TColorSetLibrary::TColorSetLibrary(std::shared_ptr<IStandardResources> resources, std::shared_ptr<IMessenger> messenger)
    : FResources(std::move(resources)), FMessenger(std::move(messenger)) {}

// Sends no message itself; the callers do so once the lock is gone.
void TColorSetLibrary::Append(const std::vector<TColorRGB8>& colors, bool append) {
  std::lock_guard lock(FLock);
  if (!append)
    FSwatches.clear();
  // With 65530 swatches held and 10 offered, the room is 5 and the last five are dropped. The
  // inner minimum keeps the unsigned subtraction from wrapping.
  const size_t room = MaxSwatches - std::min(FSwatches.size(), MaxSwatches);
  FSwatches.insert(FSwatches.end(), colors.begin(), colors.begin() + std::min(colors.size(), room));
}

void TColorSetLibrary::NotifyChanged() {
  if (FMessenger)
    FMessenger->SendMessage(this, TColorSetChangedMessage());
}

void TColorSetLibrary::LoadDefault(bool append) {
  Append(ColorSetDefaultSwatches(), append);
  NotifyChanged();
}

bool TColorSetLibrary::LoadFromFile(const QString& fileName, bool append) {
  if (!FResources || !FResources->Exists(fileName))
    return false;
  // Read whole before anything goes: a damaged file leaves the painter's set as it was.
  const std::unique_ptr<TStream> stream = FResources->Load(fileName);
  // The reader only borrows the stream, which therefore has to outlive it. A null stream makes
  // ReadFile return false.
  TColorSetACOReader reader(stream.get());
  if (!reader.ReadFile())
    return false;
  Append(reader.Items(), append);
  NotifyChanged();
  return true;
}

bool TColorSetLibrary::SaveToFile(const QString& fileName) {
  // Saving from a copy keeps the lock free while the disk is written, and the file shows the set
  // at one moment.
  const std::vector<TColorRGB8> swatches = Swatches();
  SaveFileAtomically(fileName, [&swatches](TStream& stream) { TColorSetACOWriter(&stream).WriteFile(swatches); });
  return true;
}

int32_t TColorSetLibrary::AddSwatch(TColorRGB8 color) {
  int32_t index;
  {
    std::lock_guard lock(FLock);
    if (FSwatches.size() >= MaxSwatches)
      return -1;
    // Taken under the same lock as the append, so the index belongs to this colour even when
    // several threads add.
    index = int32_t(FSwatches.size());
    FSwatches.push_back(color);
  }
  NotifyChanged();
  return index;
}

TColorRGB8 TColorSetLibrary::GetSwatch(int32_t index) {
  std::lock_guard lock(FLock);
  if (index < 0 || size_t(index) >= FSwatches.size())
    throw EArgumentOutOfRange(QStringLiteral("The swatch index %1 is out of range").arg(index));
  return FSwatches[size_t(index)];
}

bool TColorSetLibrary::SetSwatch(int32_t index, TColorRGB8 color) {
  {
    std::lock_guard lock(FLock);
    if (index < 0 || size_t(index) >= FSwatches.size())
      return false;
    FSwatches[size_t(index)] = color;
  }
  NotifyChanged();
  return true;
}

bool TColorSetLibrary::DeleteSwatch(int32_t index) {
  {
    std::lock_guard lock(FLock);
    if (index < 0 || size_t(index) >= FSwatches.size())
      return false;
    // Later swatches move down by one, so indices a caller kept beyond this one now name other
    // colours.
    FSwatches.erase(FSwatches.begin() + index);
  }
  NotifyChanged();
  return true;
}

int32_t TColorSetLibrary::SwatchCount() {
  std::lock_guard lock(FLock);
  return int32_t(FSwatches.size());
}

// Returns a copy. Walking the list with SwatchCount and GetSwatch locks anew for each call, so
// another thread can shorten it in between; this copy cannot change under the caller.
std::vector<TColorRGB8> TColorSetLibrary::Swatches() {
  std::lock_guard lock(FLock);
  return FSwatches;
}

bool TColorSetLibrary::SortSwatches(TColorSetSortOrder order, bool dsc) {
  {
    std::lock_guard lock(FLock);
    if (FSwatches.empty())
      return false;
    // Sorts in place with the lock held, so readers see the old order or the new one, never a
    // mixture. A single swatch also counts as success and sends the message.
    TColorSetSorter(FSwatches).Sort(order, dsc);
  }
  NotifyChanged();
  return true;
}

bool TColorSetLibrary::CaptureSwatches(const TZTKBitmap* bitmap, const TRect& area, uint8_t tolerance, bool append) {
  if (!bitmap || bitmap->Empty() || area.IsEmpty())
    return false;
  // The new list is built outside the lock, so readers are never held up by the scan.
  std::vector<TColorRGB8> swatches = append ? Swatches() : std::vector<TColorRGB8>();
  // Append is true in both cases because the local list already starts as a copy or empty; passing
  // false would throw the copied swatches away.
  TColorSetCapture(swatches).Capture(*bitmap, area, tolerance, true);
  {
    std::lock_guard lock(FLock);
    // A swap keeps the locked step short: the old list is freed only when the local goes out of
    // scope, after the lock.
    FSwatches.swap(swatches);
  }
  NotifyChanged();
  return true;
}

void RegisterColorSetLibraryTypes() { TTypesRegistry::Add<IColorSetLibrary, TColorSetLibrary>().AsSingleton(); }
