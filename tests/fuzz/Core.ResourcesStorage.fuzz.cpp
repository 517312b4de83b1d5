// Opens the input as a resource container and reads every entry it lists, whole and after
// seeks, through the entry streams.

#include "core/Core.ResourcesStorage.h"
#include "tests/fuzz/FuzzFile.h"

#include <vector>

namespace {
void ReadEntry(TStream& entry) {
  std::vector<uint8_t> chunk(4096);
  while (entry.Read(chunk.data(), int64_t(chunk.size())) > 0) {
  }
  const int64_t size = entry.Size();
  entry.Seek(-(size / 2), TSeekOrigin::End);
  entry.Read(chunk.data(), int64_t(chunk.size()));
  entry.Seek(size + 1, TSeekOrigin::Beginning);
  entry.Read(chunk.data(), int64_t(chunk.size()));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString fileName = WriteFuzzFile(data, size);
  TResourcesStorage storage;
  storage.IsResourcesStorage(fileName);
  if (!storage.Open(fileName, TFileMode::Read))
    return 0;
  for (const QString& name : storage.Files()) {
    std::unique_ptr<TResourcesStorageFile> entry = storage.GetFile(name);
    if (!entry)
      std::abort();  // a listed entry must open
    ReadEntry(*entry);
  }
  return 0;
}
