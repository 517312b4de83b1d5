#pragma once
// The fuzz targets linked into the replay program, found by module name. The build makes the
// table from tests/fuzz/*.fuzz.cpp, each entry point renamed after its module.

#include <cstddef>
#include <cstdint>
#include <vector>

struct TFuzzTarget {
  const char* Module;
  int (*Run)(const uint8_t* data, size_t size);
};

const std::vector<TFuzzTarget>& FuzzTargets();
