/*
 * Pins the 24-byte VMD file header: the bytes written for a version 5 document, and how a header
 * together with the file's size and two reader settings is sorted into a kind of file.
 */
#include "files/vmd/Core.VMD.Format.h"

#include "core/Core.MemoryStream.h"
#include "tests/support/Core.VMD.FileBuilder.h"

#include <gtest/gtest.h>

namespace {
// Builds 3 + 1 + 5 × 4 = 24 header bytes plus extra zeros, 32 bytes by default.
QByteArray Header(uint8_t version, uint32_t mode, uint32_t reserved, int extra = 8) {
  QByteArray bytes = TVMDBytes().Bytes("VMD").U8(version).U32(300).U32(200).U32(72).U32(mode).U32(reserved);
  return bytes + QByteArray(extra, '\0');
}

// The classifier gets the header bytes and the full size separately, so it can tell that data
// follows.
TFileLoaderVersion Classify(const QByteArray& bytes, bool legacy = false, bool mode16 = false) {
  return ClassifyVMDHeader(bytes.left(24), bytes.size(), legacy, mode16);
}
}  // namespace

TEST(VMDFormat, Version5HeaderOfA300By200Document) {
  TMemoryStream stream;
  TVMDFileHeader5 header;
  header.DocumentWidth = 300;
  header.DocumentHeight = 200;
  header.Resolution = 72;
  header.WriteTo(stream);
  // Little-endian fields: 2C 01 00 00 is 300, C8 is 200 and 48 is 72. The ten zeros finish the
  // resolution and fill the last two fields.
  const QByteArray expected = QByteArray::fromHex("564D44052C010000C80000004800") + QByteArray(10, '\0');
  EXPECT_EQ(stream.Bytes(), expected);
}

struct TClassifyCase {
  const char* Name;
  QByteArray Bytes;
  bool Legacy, Mode16;
  TFileLoaderVersion Expected;
};

class VMDClassify : public ::testing::TestWithParam<TClassifyCase> {};

TEST_P(VMDClassify, TellsTheKindOfFile) {
  EXPECT_EQ(Classify(GetParam().Bytes, GetParam().Legacy, GetParam().Mode16), GetParam().Expected);
}

// A bare header with nothing behind it is unknown, even if valid. Colour mode 3 needs the 16-bit
// setting in version 5, and mode 4 is refused even with it. Version 4 with the marker in its
// reserved field is accepted without the legacy setting, but not in mode 3; without the marker it
// needs that setting.
INSTANTIATE_TEST_SUITE_P(
    Cases, VMDClassify,
    ::testing::Values(
        TClassifyCase{"HeaderOnly", Header(5, 0, 0, 0), false, false, TFileLoaderVersion::Unknown},
        TClassifyCase{"NotVMD", QByteArray("VMX") + Header(5, 0, 0).mid(3), false, false, TFileLoaderVersion::Unknown},
        TClassifyCase{"Version5", Header(5, 0, 0), false, false, TFileLoaderVersion::Version5},
        TClassifyCase{"Mode3Without16Bit", Header(5, 3, 0), false, false, TFileLoaderVersion::UnsupportedColorMode},
        TClassifyCase{"Mode3With16Bit", Header(5, 3, 0), false, true, TFileLoaderVersion::Version5},
        TClassifyCase{"Mode4With16Bit", Header(5, 4, 0), false, true, TFileLoaderVersion::UnsupportedColorMode},
        TClassifyCase{"Compatibility", Header(4, 2, 0x636F6D70), false, false, TFileLoaderVersion::Version4Compatibility},
        TClassifyCase{"CompatibilityMode3", Header(4, 3, 0x636F6D70), false, false, TFileLoaderVersion::UnsupportedColorMode},
        TClassifyCase{"LegacyRefused", Header(4, 3, 0), false, false, TFileLoaderVersion::Unsupported},
        TClassifyCase{"LegacyAccepted", Header(4, 3, 0), true, false, TFileLoaderVersion::Version4Legacy},
        TClassifyCase{"Version3", Header(3, 0, 0), false, false, TFileLoaderVersion::Unsupported},
        TClassifyCase{"Version6", Header(6, 0, 0), false, false, TFileLoaderVersion::Unsupported},
        TClassifyCase{"Version0", Header(0, 0, 0), false, false, TFileLoaderVersion::Unsupported}),
    [](const auto& info) { return std::string(info.param.Name); });
