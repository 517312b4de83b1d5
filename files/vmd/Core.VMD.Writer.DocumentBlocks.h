#pragma once
// Writers of the blocks that belong to the document as a whole: creator text, thumbnail,
// guides, impasto lighting, saved selections, print settings, composite size, Exif data,
// perspective grid and mirror axis.

#include "files/vmd/Core.VMD.Writer.Version5.h"

// Block 1102, first of all blocks.
class TWriterVersion5CreatorIDBlock : public TWriterVersion5BaseBlock {
public:
  using TWriterVersion5BaseBlock::TWriterVersion5BaseBlock;
  bool Process() override;
};

// Block 1000: at most 128 x 128 pixels over white, blue-green-red rows.
class TWriterVersion5ThumbnailBlock : public TWriterVersion5BaseBlock {
public:
  using TWriterVersion5BaseBlock::TWriterVersion5BaseBlock;
  bool Process() override;
  // The thumbnail's size for a document's size.
  static void ThumbnailSize(int32_t width, int32_t height, int32_t& thumbWidth, int32_t& thumbHeight);
};

// Block 1009, when the document has guides.
class TWriterVersion5GuidesBlock : public TWriterVersion5BaseBlock {
public:
  using TWriterVersion5BaseBlock::TWriterVersion5BaseBlock;
  bool Process() override;
};

// Block 1010, when some layer holds impasto.
class TWriterVersion5ImpastoPropsBlock : public TWriterVersion5BaseBlock {
public:
  using TWriterVersion5BaseBlock::TWriterVersion5BaseBlock;
  bool Process() override;
};

// Block 1011, when the document has saved selections.
class TWriterVersion5SelectionPropsBlock : public TWriterVersion5BaseBlock {
public:
  using TWriterVersion5BaseBlock::TWriterVersion5BaseBlock;
  bool Process() override;
};

// Block 1013, when the print settings are valid.
class TWriterVersion5PrintPropsBlock : public TWriterVersion5BaseBlock {
public:
  using TWriterVersion5BaseBlock::TWriterVersion5BaseBlock;
  bool Process() override;
};

// Block 1100, with the option Image and enough memory.
class TWriterVersion5ImagePropsBlock : public TWriterVersion5BaseBlock {
public:
  using TWriterVersion5BaseBlock::TWriterVersion5BaseBlock;
  bool Process() override;
};

// Block 1104, with the option Exif and Exif data present. A failure is recorded, writes no
// block and does not fail the save.
class TWriterVersion5ExifPropsBlock : public TWriterVersion5BaseBlock {
public:
  using TWriterVersion5BaseBlock::TWriterVersion5BaseBlock;
  bool Process() override;
};

// Block 1105, with the option PersGrid and a customised perspective grid.
class TWriterVersion5PerspectiveGridPropsBlock : public TWriterVersion5BaseBlock {
public:
  using TWriterVersion5BaseBlock::TWriterVersion5BaseBlock;
  bool Process() override;
};

// Block 1107, with the option MirrorPainting and mirror settings present.
class TWriterVersion5MirrorPaintingPropsBlock : public TWriterVersion5BaseBlock {
public:
  using TWriterVersion5BaseBlock::TWriterVersion5BaseBlock;
  bool Process() override;
};

// The text in Windows-1252; characters it lacks become '?'.
QByteArray ToWindows1252(const QString& text);
