/*
 * Moves each record between its struct and the stream one field at a time, so the stored sizes do
 * not depend on struct padding. Reading only fills the fields; judging them is left to the caller
 * through IsValid, the version or IsIntact. The protection record is instead one byte array
 * addressed by offset, closed by two nested hashes.
 */
#include "files/events/Core.Events.VMEFileFormat.h"

#include "core/Core.Translation.Hash.h"

void TEventsFileHeader::WriteTo(TStreamHelper& out) const {
  for (char c : Magic)
    out.WriteByte(uint8_t(c));
  out.WriteByte(Format);
  out.WriteInteger(ChunkCount);
}

TEventsFileHeader TEventsFileHeader::ReadFrom(TStreamHelper& in) {
  TEventsFileHeader header;
  for (char& c : header.Magic)
    c = char(in.ReadByte());
  header.Format = in.ReadByte();
  header.ChunkCount = in.ReadInteger();
  return header;
}

uint32_t TEventsFileInformation::ComputeHash() const {
  // Must list the fields in the order WriteTo stores them; a change to any of them after hashing
  // makes Hash stale.
  const uint8_t bytes[5] = {Version, Creator, Protect, Compressed, CryptKey};
  return SuperFastHash(bytes, 5);
}

void TEventsFileInformation::WriteTo(TStreamHelper& out) const {
  out.WriteByte(Version);
  out.WriteByte(Creator);
  out.WriteByte(Protect);
  out.WriteByte(Compressed);
  out.WriteByte(CryptKey);
  out.WriteCardinal(Hash);
}

TEventsFileInformation TEventsFileInformation::ReadFrom(TStreamHelper& in) {
  TEventsFileInformation info;
  info.Version = in.ReadByte();
  info.Creator = in.ReadByte();
  info.Protect = in.ReadByte();
  info.Compressed = in.ReadByte();
  info.CryptKey = in.ReadByte();
  info.Hash = in.ReadCardinal();
  return info;
}

void TEventsChunkHeader::WriteTo(TStreamHelper& out) const {
  out.WriteByte(Id);
  out.WriteCardinal(Length);
}

TEventsChunkHeader TEventsChunkHeader::ReadFrom(TStreamHelper& in) {
  TEventsChunkHeader header;
  header.Id = in.ReadByte();
  header.Length = in.ReadCardinal();
  return header;
}

void TEventsProtectionRecord::SetCardinal(int offset, uint32_t value) {
  // Lowest byte first: 0x11223344 at offset 6 puts 44, 33, 22, 11 into bytes 6 to 9.
  for (int i = 0; i < 4; ++i)
    Bytes[size_t(offset + i)] = uint8_t(value >> (8 * i));
}

uint32_t TEventsProtectionRecord::Cardinal(int offset) const {
  uint32_t value = 0;
  // Each byte is widened before the shift, since shifting one of 0x80 or more by 24 would not fit
  // a signed int.
  for (int i = 0; i < 4; ++i)
    value |= uint32_t(Bytes[size_t(offset + i)]) << (8 * i);
  return value;
}

void TEventsProtectionRecord::Seal() {
  SetCardinal(0, 0);
  // The inner hash comes first because the outer one covers bytes 4 to 25, which include it. Any
  // byte changed after sealing calls for sealing again.
  SetCardinal(22, SuperFastHash(Bytes.data(), 22));
  SetCardinal(0, SuperFastHash(Bytes.data() + 4, 22));
}

bool TEventsProtectionRecord::IsIntact(uint32_t infoHash) const {
  if (OuterHash() != SuperFastHash(Bytes.data() + 4, 22))
    return false;
  // The inner hash was taken while bytes 0 to 3 were zero, so it is checked on a copy in that
  // state, leaving this record untouched.
  TEventsProtectionRecord zeroed = *this;
  zeroed.SetCardinal(0, 0);
  return InnerHash() == SuperFastHash(zeroed.Bytes.data(), 22) && ~InfoHashComplement() == infoHash;
}

void TEventsItemHeader::WriteTo(TStreamHelper& out) const {
  out.WriteInteger(Key);
  out.WriteCardinal(DataSize);
}

TEventsItemHeader TEventsItemHeader::ReadFrom(TStreamHelper& in) {
  TEventsItemHeader header;
  header.Key = in.ReadInteger();
  header.DataSize = in.ReadCardinal();
  return header;
}
