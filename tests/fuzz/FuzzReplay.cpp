// Replays a fuzz target's corpus without libFuzzer: the target is named first, then every file
// named on the command line, or found under a folder named there, goes once through the
// target's entry point. Lets the ordinary test build run each corpus under its sanitizers.

#include "tests/fuzz/FuzzTargets.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {
std::vector<std::filesystem::path> InputsOf(const std::filesystem::path& path) {
  std::vector<std::filesystem::path> inputs;
  if (std::filesystem::is_directory(path)) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
      if (entry.is_regular_file())
        inputs.push_back(entry.path());
  } else if (std::filesystem::is_regular_file(path)) {
    inputs.push_back(path);
  }
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}
}  // namespace

int main(int argc, char* argv[]) {
  const auto& targets = FuzzTargets();
  const auto target = std::find_if(targets.begin(), targets.end(), [&](const TFuzzTarget& t) {
    return argc > 1 && std::strcmp(t.Module, argv[1]) == 0;
  });
  if (target == targets.end()) {
    std::fprintf(stderr, "usage: %s MODULE INPUT...\nmodules:", argv[0]);
    for (const TFuzzTarget& t : targets) std::fprintf(stderr, " %s", t.Module);
    std::fprintf(stderr, "\n");
    return 2;
  }
  std::size_t count = 0;
  for (int i = 2; i < argc; ++i) {
    for (const std::filesystem::path& input : InputsOf(argv[i])) {
      std::ifstream file(input, std::ios::binary);
      const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
      if (!file.eof() && file.fail()) {
        std::fprintf(stderr, "Cannot read %s\n", input.c_str());
        return 1;
      }
      std::fprintf(stderr, "%s\n", input.c_str());
      // An empty vector may hand out a null pointer; libFuzzer never passes one.
      const uint8_t empty = 0;
      target->Run(bytes.empty() ? &empty : bytes.data(), bytes.size());
      ++count;
    }
  }
  std::fprintf(stderr, "Replayed %zu inputs\n", count);
  // An empty or missing corpus is a broken set-up, not a pass.
  return count > 0 ? 0 : 1;
}
