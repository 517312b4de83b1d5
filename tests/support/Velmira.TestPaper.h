#pragma once
// A test paper for the recordings' preset libraries in memory.

#include "tests/support/Velmira.MemoryPresets.h"

// A gray paper of w × h with its pixel bytes counting up.
inline TPresetData TestPaper(const QString& name, int32_t w, int32_t h) {
  TPresetData data;
  data.Name = name;
  data.Pixels = {w, h, 1, TZTKColorFormat::Gray8, QByteArray(w * h, '\0')};
  for (int32_t i = 0; i < w * h; ++i)
    data.Pixels.Data[i] = char(i);
  return data;
}
