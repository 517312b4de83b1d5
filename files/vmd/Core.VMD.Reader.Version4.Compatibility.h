#pragma once
// Reads version-4 compatibility files: the version-5 reader behind a version-4 header that
// carries the compatibility marker. The legacy blocks for older programs have no processor
// here and are skipped.

#include "files/vmd/Core.VMD.Reader.Version5.h"

class TReaderVersion4Compatibility : public TReaderVersion5 {
public:
  using TReaderVersion5::TReaderVersion5;

protected:
  bool CheckHeader() override;
};
