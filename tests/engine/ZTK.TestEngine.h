#pragma once
// An initialised memory manager for one test: a chosen budget and a private swap folder
// inside a temporary folder that goes away with the test.

#include "engine/tiles/ZTK.MemoryManager.h"
#include "engine/base/ZTK.Platform.h"
#include "engine/tiles/ZTK.TileManager.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>
#include <sys/resource.h>

inline constexpr int64_t MiB = int64_t(1) << 20;

class TTestEngine {
public:
  explicit TTestEngine(int64_t budget = 64 * MiB,
                       TZTKMemoryManagerAllocator kind = TZTKMemoryManagerAllocator::Default) {
    FManager = std::make_unique<TZTKMemoryManager>();
    FManager->SetMaxMemoryByte(budget);
    FManager->SetTempDir(SwapFolder());
    FManager->Initialize(kind);
  }

  TZTKMemoryManager& Manager() { return *FManager; }
  TZTKTileCache& Cache() { return *FManager->Cache(); }
  QString SwapFolder() const { return FDir.filePath(QStringLiteral("swap")); }
  // The swap files now in the swap folder.
  QStringList SwapFiles() const { return QDir(SwapFolder()).entryList(QDir::Files | QDir::System); }
  // Shuts the engine down as the program does at its end.
  void ShutDown() { FManager.reset(); }

private:
  QTemporaryDir FDir;
  std::unique_ptr<TZTKMemoryManager> FManager;
};

// A byte derived from seed and the byte's place, so that tiles of different seeds differ.
inline uint8_t PatternByte(uint32_t seed, int i) {
  uint32_t v = (seed + 1u) * 2654435761u ^ (uint32_t(i) * 2246822519u);
  v ^= v >> 15;
  return uint8_t(v);
}

// Fills every byte of a locked tile with the pattern of seed.
inline void FillPattern(pZTKTile tile, uint32_t seed) {
  for (int i = 0; i < tile->Size; ++i) {
    tile->Data[i] = PatternByte(seed, i);
  }
}

// Whether a locked tile holds the pattern of seed; names the first wrong byte otherwise.
inline testing::AssertionResult HasPattern(pZTKTile tile, uint32_t seed) {
  for (int i = 0; i < tile->Size; ++i) {
    const uint8_t expected = PatternByte(seed, i);
    if (tile->Data[i] != expected) {
      return testing::AssertionFailure() << "byte " << i << " is " << int(tile->Data[i]) << ", expected "
                                         << int(expected) << " (seed " << seed << ")";
    }
  }
  return testing::AssertionSuccess();
}

// Fast patterns for large working sets: every seed copies its own slice of one block of
// noise, so tiles of different seeds differ everywhere.
inline const uint8_t* NoiseSlice(uint32_t seed) {
  static const std::vector<uint8_t> noise = [] {
    std::vector<uint8_t> bytes(65536 + 32768);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      bytes[i] = PatternByte(0, int(i));
    }
    return bytes;
  }();
  return noise.data() + (seed * 4099u) % 65536u;
}

inline void FillNoise(pZTKTile tile, uint32_t seed) {
  std::memcpy(tile->Data, NoiseSlice(seed), tile->Size);
}

inline bool HasNoise(pZTKTile tile, uint32_t seed) {
  return std::memcmp(tile->Data, NoiseSlice(seed), tile->Size) == 0;
}

// Limits the size of the files this process writes, as a full disk would, for one scope.
class TFileSizeLimit {
public:
  explicit TFileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &FOld);
    FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, FOld.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~TFileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &FOld);
    std::signal(SIGXFSZ, FOldHandler);
  }
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
  rlimit FOld{};
  void (*FOldHandler)(int) = nullptr;
};

// The message of the engine error that f raises, or an empty text.
template <class F>
QString ErrorOf(F f) {
  try {
    f();
  } catch (const EVelmiraError& e) {
    return e.Message();
  }
  return {};
}
