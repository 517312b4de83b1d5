/*
 * Runs the same seek and read checks over three kinds of stream: one in memory, one over a file
 * and one over an entry of a resource storage. A table of makers builds each kind afresh over the
 * same hundred bytes, so a failing seek cannot affect the next case. The tests look at the
 * returned or kept position and then read one byte to prove that the stream still works from
 * there.
 */
#include "core/Core.Stream.h"

#include "core/Core.FileStream.h"
#include "core/Core.MemoryStream.h"
#include "core/Core.ResourcesStorage.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/core/Core.TestFiles.h"

#include <functional>
#include <limits>
#include <memory>

namespace {
constexpr int64_t Max64 = std::numeric_limits<int64_t>::max();
constexpr int64_t Min64 = std::numeric_limits<int64_t>::min();

// Byte i holds the value i, so a byte read back tells which position it came from.
QByteArray Hundred() {
  QByteArray bytes(100, '\0');
  for (int i = 0; i < 100; ++i)
    bytes[i] = char(i);
  return bytes;
}

// A stream over the hundred bytes, with what keeps it alive.
struct TStreamUnderTest {
  // Members are destroyed in reverse order: the stream goes first, then the storage it may come
  // from, then the folder with their files. Keep this order when adding members.
  QTemporaryDir Dir;
  std::unique_ptr<TResourcesStorage> Storage;
  std::unique_ptr<TStream> Stream;
};

using TStreamMaker = std::function<void(TStreamUnderTest&)>;

struct TStreamKind {
  const char* Name;
  TStreamMaker Make;
};

// An ASSERT inside a maker leaves just that lambda, so a failed setup shows up as an empty Stream
// in the caller.
const TStreamKind StreamKinds[] = {
    {"memory", [](TStreamUnderTest& s) { s.Stream = std::make_unique<TMemoryStream>(Hundred()); }},
    {"file",
     [](TStreamUnderTest& s) {
       const QString name = s.Dir.filePath(QStringLiteral("hundred.bin"));
       ASSERT_TRUE(WriteTestFile(name, Hundred()));
       s.Stream = std::make_unique<TFileStream>(name, TFileMode::Read);
     }},
    {"resource entry",
     [](TStreamUnderTest& s) {
       s.Storage = std::make_unique<TResourcesStorage>();
       ASSERT_TRUE(s.Storage->Open(s.Dir.filePath(QStringLiteral("Resources.dat")), TFileMode::Create));
       TMemoryStream input(Hundred());
       ASSERT_TRUE(s.Storage->AddFile(QStringLiteral("hundred"), input, {}));
       s.Stream = s.Storage->GetFile(QStringLiteral("hundred"));
     }},
};

struct TBadSeek {
  int64_t StartAt;
  int64_t Offset;
  TSeekOrigin Origin;
  const char* Message;
};
}  // namespace

// A seek whose target overflows or lies before the start is refused and leaves the position.
TEST(TStream, SeeksThatOverflowOrEndBeforeTheStartAreRefused) {
  // The targets are worked out from the origin: from the end, -101 gives 100 - 101 = -1, and from
  // position 50, -51 gives -1 too. 1 + Max64 is the smallest sum that overflows.
  const TBadSeek cases[] = {
      {1000, Max64, TSeekOrigin::Current, "Seek past the largest stream position"},
      {0, Max64, TSeekOrigin::End, "Seek past the largest stream position"},
      {1, Max64, TSeekOrigin::Current, "Seek past the largest stream position"},
      {1000, Min64, TSeekOrigin::Current, "Seek before the start of the stream"},
      {0, Min64, TSeekOrigin::Beginning, "Seek before the start of the stream"},
      {0, Min64, TSeekOrigin::End, "Seek before the start of the stream"},
      {50, -101, TSeekOrigin::End, "Seek before the start of the stream"},
      {50, -51, TSeekOrigin::Current, "Seek before the start of the stream"},
  };
  for (const TStreamKind& kind : StreamKinds) {
    for (const TBadSeek& c : cases) {
      SCOPED_TRACE(testing::Message() << kind.Name << ": at " << c.StartAt << " seek " << c.Offset << " from "
                                      << int(c.Origin));
      TStreamUnderTest s;
      kind.Make(s);
      ASSERT_TRUE(s.Stream);
      // Position 1000 lies past the hundred bytes, yet the seek is accepted; a seek beyond the end
      // is no error in itself.
      ASSERT_EQ(s.Stream->Seek(c.StartAt, TSeekOrigin::Beginning), c.StartAt);
      try {
        s.Stream->Seek(c.Offset, c.Origin);
        ADD_FAILURE() << "no error raised";
      } catch (const EStreamError& e) {
        EXPECT_EQ(e.Message(), QLatin1String(c.Message));
      }
      EXPECT_EQ(s.Stream->Position(), c.StartAt);
      char byte = 0;
      // From 0, 1 or 50 one byte is there to read; from 1000 there is none, and the read returns 0
      // instead of raising.
      EXPECT_EQ(s.Stream->Read(&byte, 1), c.StartAt < 100 ? 1 : 0);
      if (c.StartAt < 100) {
        EXPECT_EQ(byte, char(c.StartAt));
      }
    }
  }
}

// The largest position itself is reachable, and reads there find nothing.
TEST(TStream, SeekingToTheLargestPositionReadsNothing) {
  for (const TStreamKind& kind : StreamKinds) {
    if (QLatin1String(kind.Name) == QLatin1String("file"))
      continue;  // the file system refuses such offsets with its own error
    SCOPED_TRACE(kind.Name);
    TStreamUnderTest s;
    kind.Make(s);
    EXPECT_EQ(s.Stream->Seek(Max64, TSeekOrigin::Beginning), Max64);
    char byte = 0;
    // Position plus count would overflow here, so a stream has to find the end without forming
    // that sum.
    EXPECT_EQ(s.Stream->Read(&byte, 1), 0);
  }
}
