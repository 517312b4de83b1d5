/*
 * Copies from the input's current position in blocks of 1 MiB, so memory use does not grow with
 * the file.
 */
#include "presets/Velmira.PresetFileCopy.h"

#include "core/base/Core.Exception.h"

#include <vector>

void CopyFileBytes(QFile& input, QFile& output) {
  std::vector<char> block(size_t(1) << 20);
  while (true) {
    const qint64 got = input.read(block.data(), qint64(block.size()));
    if (got < 0)
      throw EVelmiraError(QStringLiteral("Cannot read \"%1\". %2").arg(input.fileName(), input.errorString()));
    if (got == 0)
      break;
    if (output.write(block.data(), got) != got)
      throw EVelmiraError(QStringLiteral("Cannot write \"%1\". %2").arg(output.fileName(), output.errorString()));
  }
  // QFile buffers writes, so an error such as a full disk may show only at this flush.
  if (!output.flush())
    throw EVelmiraError(QStringLiteral("Cannot write \"%1\". %2").arg(output.fileName(), output.errorString()));
}
