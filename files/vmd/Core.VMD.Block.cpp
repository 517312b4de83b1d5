/*
 * Writes block descriptors, 8 bytes of id and size, and patches the size in afterwards. Finish
 * takes the current position as the payload's end, so the stream must stand there when it is
 * called.
 */
#include "files/vmd/Core.VMD.Block.h"

#include "core/Core.Format.h"
#include "core/Core.StreamHelper.h"

TVMDBlockWriter::TVMDBlockWriter(TStream& stream, uint32_t id) : FStream(stream), FID(id), FStart(stream.Position()) {
  WriteVMDBlockDescriptor(FStream, FID, 0);
}

void TVMDBlockWriter::Finish() {
  const int64_t end = FStream.Position();
  // Example: start 100 and end 118 give 118 - 100 - 8 = 10 payload bytes.
  const int64_t size = end - FStart - 8;
  if (size > VMDMaxBlockSize)
    throw EVMDSizeError(Format("Block %u holds %lld bytes, more than a VMD file can describe", FID,
                               static_cast<long long>(size)));
  FStream.SetPosition(FStart);
  WriteVMDBlockDescriptor(FStream, FID, uint32_t(size));
  FStream.SetPosition(end);
}

void TVMDBlockWriter::Rewind() { FStream.SetPosition(FStart); }

void WriteVMDBlockDescriptor(TStream& stream, uint32_t id, uint32_t size) {
  TStreamHelper out(stream);
  out.WriteCardinal(id);
  out.WriteCardinal(size);
}
