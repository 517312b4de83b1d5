#pragma once
// Drives a stream with the fuzzer's bytes: each step reads an operation byte from the
// stream itself, then the typed field, seek or truncation it names, so the same bytes are
// both the program and the data it reads. A stream error ends the run; anything else that
// escapes (or a sanitizer report) is a fault.

#include "core/Core.StreamHelper.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

inline void RunStreamOperations(TStream& stream) {
  TStreamHelper helper(stream);
  std::vector<uint8_t> scratch;
  try {
    for (int step = 0; step < 256; ++step) {
      switch (helper.ReadByte() % 14) {
      case 0: helper.ReadWord(); break;
      case 1: helper.ReadInteger(); break;
      case 2: helper.ReadCardinal(); break;
      case 3: helper.ReadInt64(); break;
      case 4: helper.ReadSingle(); break;
      case 5: helper.ReadGUID(); break;
      case 6: helper.ReadUnicodeString(); break;
      case 7: helper.ReadAnsiString(); break;
      case 8: helper.ReadFixedUnicodeString(helper.ReadInteger()); break;
      case 9: {
        const auto origin = TSeekOrigin(helper.ReadByte() % 3);
        stream.Seek(helper.ReadInt64(), origin);
        break;
      }
      case 10: {
        // Truncation only: growing would let the fuzzer ask for any amount of memory or disk.
        const int64_t size = stream.Size();
        stream.SetSize(std::clamp<int64_t>(helper.ReadInt64(), -1, size));
        break;
      }
      case 11: {
        // A plain read of up to 64 KiB, which may deliver less than asked but never bytes
        // past the end.
        scratch.resize(helper.ReadWord());
        const int64_t left = std::max<int64_t>(stream.Size() - stream.Position(), 0);
        if (stream.Read(scratch.data(), int64_t(scratch.size())) > left)
          std::abort();
        break;
      }
      case 12: {
        // A plain write of a few bytes, which may grow the stream a little; never after a
        // seek far past the end, which would ask for any amount of memory or disk.
        const uint8_t bytes[4] = {1, 2, 3, 4};
        const int count = helper.ReadByte() % 5;
        if (stream.Position() <= stream.Size())
          stream.Write(bytes, count);
        break;
      }
      case 13: stream.Position(); break;
      }
    }
  } catch (const EStreamError&) {
  }
}
