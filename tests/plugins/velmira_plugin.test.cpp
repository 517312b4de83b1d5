/*
 * Compares sizes and member offsets of the plug-in interface's structures with literal numbers,
 * because a separately built plug-in finds each entry by its byte position. The offset checks
 * catch two entries changing places, which leaves the size as it was; the size checks catch a
 * member added at the end, which leaves the offsets as they were. The numbers hold for packed
 * structures with eight-byte pointers. EXPECT_EQ lets the remaining checks run after a mismatch,
 * so one run shows every member that moved.
 */
#include "plugins/velmira_plugin.h"

#include <gtest/gtest.h>

#include <cstddef>

// The header asserts every layout at compile time; these state the main and register
// blocks once more where a reader of the tests looks for them.
TEST(PluginAbi, MainBlockLayout) {
  // A four-byte version and five eight-byte pointers: 4 + 5 * 8 = 44. With natural alignment
  // GetBlock would move from 4 to 8 and the size would grow to 48, so these lines also fail when
  // the packing is lost.
  EXPECT_EQ(sizeof(TPluginMainBlock), 44u);
  EXPECT_EQ(offsetof(TPluginMainBlock, BlockVersion), 0u);
  EXPECT_EQ(offsetof(TPluginMainBlock, GetBlock), 4u);
  EXPECT_EQ(offsetof(TPluginMainBlock, SetBlock), 12u);
  EXPECT_EQ(offsetof(TPluginMainBlock, HostBlock), 20u);
  EXPECT_EQ(offsetof(TPluginMainBlock, RegisterBlock), 28u);
  EXPECT_EQ(offsetof(TPluginMainBlock, DialogsBlock), 36u);
}

TEST(PluginAbi, RegisterBlockLayout) {
  struct TCase {
    std::size_t offset, expected;
  };
  // Entry i, counted from 0, lies at 4 + 8 * i: RegisterToSelector is entry 6, so 4 + 48 = 52, and
  // its own eight bytes end the block at 60.
  const TCase cases[] = {
      {offsetof(TPluginRegisterBlock, SetProperties), 4},      {offsetof(TPluginRegisterBlock, RegisterFilter), 12},
      {offsetof(TPluginRegisterBlock, RegisterAbout), 20},     {offsetof(TPluginRegisterBlock, RegisterDummy), 28},
      {offsetof(TPluginRegisterBlock, RegisterFileLoader), 36}, {offsetof(TPluginRegisterBlock, RegisterFileSaver), 44},
      {offsetof(TPluginRegisterBlock, RegisterToSelector), 52},
  };
  EXPECT_EQ(sizeof(TPluginRegisterBlock), 60u);
  // The expected offsets all differ, so the number in a failure is enough to tell which entry
  // moved.
  for (const TCase& c : cases)
    EXPECT_EQ(c.offset, c.expected);
}

TEST(PluginAbi, BlockSizes) {
  struct TCase {
    const char* name;
    std::size_t size, expected;
  };
  // Many of these are a four-byte version and a run of eight-byte entries, such as the convert
  // block with 14 of them: 4 + 14 * 8 = 116. The data object starts with an eight-byte ID instead
  // and has ten entries: 8 + 10 * 8 = 88. The host block's 142 is no multiple of eight, which only
  // a packed structure with eight-byte pointers can have.
  const TCase cases[] = {
      {"host", sizeof(TPluginHostBlock), 142},
      {"file open/save", sizeof(TPluginFileOpenSaveBlock), 20},
      {"language", sizeof(TPluginLanguageBlock), 32},
      {"document", sizeof(TPluginDocumentBlock), 36},
      {"document object", sizeof(TPluginDocumentObject), 136},
      {"layer", sizeof(TPluginLayerBlock), 44},
      {"layer object", sizeof(TPluginLayerObject), 280},
      {"memory", sizeof(TPluginMemoryBlock), 44},
      {"dialogs", sizeof(TPluginDialogsBlock), 44},
      {"data access", sizeof(TPluginDataAccessBlock), 44},
      {"data object", sizeof(TPluginDataObject), 88},
      {"menu item", sizeof(TPluginMenuItemBlock), 44},
      {"convert", sizeof(TPluginConvertBlock), 116},
      {"guides", sizeof(TPluginGuidesBlock), 60},
      {"pixel fetcher", sizeof(TPluginPixelFetcherBlock), 12},
      {"pixel fetcher object", sizeof(TPluginPixelFetcherObject), 40},
      {"area iterator", sizeof(TPluginAreaIteratorBlock), 44},
      {"iterator thread record", sizeof(TPluginIteratorThread), 12},
      {"selection", sizeof(TPluginSelectionBlock), 60},
      {"selection channel", sizeof(TPluginSelectionChannelBlock), 44},
      {"selection channel object", sizeof(TPluginSelectionChannelObject), 40},
      {"settings storage", sizeof(TPluginSettingsStorageBlock), 52},
      {"notification dialog", sizeof(TPluginNotificationDialogBlock), 44},
      {"preferences page", sizeof(TPluginPreferencesPageBlock), 52},
      {"UI automation", sizeof(TPluginUIAutomationBlock), 84},
      {"font", sizeof(TPluginFont), 12},
      {"fonts", sizeof(TPluginFontsBlock), 20},
      {"Exif", sizeof(TPluginExifBlock), 52},
      {"colour RGB8", sizeof(TColorRGB8), 3},
      {"rectangle", sizeof(TPluginRect), 16},
  };
  for (const TCase& c : cases) {
    // Several blocks share the expected size 44, so the numbers alone would not tell which row
    // failed.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.size, c.expected);
  }
}

TEST(PluginAbi, HostBlockValueFieldsPrecedeTheEntries) {
  // The offsets leave two bytes for GetID, four each for GetVersion and GetTileSize and eight for
  // GetHandle, which puts GetFGColor at 22. From there to the end is room for 15 eight-byte
  // entries, 22 + 15 * 8 = 142, with GetPreference as the last at 134.
  EXPECT_EQ(offsetof(TPluginHostBlock, GetID), 4u);
  EXPECT_EQ(offsetof(TPluginHostBlock, GetVersion), 6u);
  EXPECT_EQ(offsetof(TPluginHostBlock, GetTileSize), 10u);
  EXPECT_EQ(offsetof(TPluginHostBlock, GetHandle), 14u);
  EXPECT_EQ(offsetof(TPluginHostBlock, GetFGColor), 22u);
  EXPECT_EQ(offsetof(TPluginHostBlock, GetPreference), 134u);
}

TEST(PluginAbi, PixelBlockEntriesLieEightBytesApart) {
  struct TCase {
    const char* name;
    std::size_t offset, expected;
  };
  // Blocks begin with a four-byte version, so their first entry lies at 4; objects begin with an
  // eight-byte ID, so theirs lies at 8. Within one structure the rows go up by eight: SetArea is
  // entry 8 of the data object, counted from 0, so 8 + 8 * 8 = 72. The last row is a plain record:
  // ThreadID at 8 fills the final four of its 12 bytes.
  const TCase cases[] = {
      {"Alloc", offsetof(TPluginMemoryBlock, Alloc), 4},
      {"Realloc", offsetof(TPluginMemoryBlock, Realloc), 12},
      {"Release", offsetof(TPluginMemoryBlock, Release), 20},
      {"Reserve", offsetof(TPluginMemoryBlock, Reserve), 28},
      {"Available", offsetof(TPluginMemoryBlock, Available), 36},
      {"GetLayerData", offsetof(TPluginDataAccessBlock, GetLayerData), 4},
      {"GetSelectionData", offsetof(TPluginDataAccessBlock, GetSelectionData), 12},
      {"GetImageData", offsetof(TPluginDataAccessBlock, GetImageData), 20},
      {"GetSelectionChannelData", offsetof(TPluginDataAccessBlock, GetSelectionChannelData), 28},
      {"CreateNewData", offsetof(TPluginDataAccessBlock, CreateNewData), 36},
      {"data ID", offsetof(TPluginDataObject, ID), 0},
      {"GetSize", offsetof(TPluginDataObject, GetSize), 8},
      {"GetColorFormat", offsetof(TPluginDataObject, GetColorFormat), 16},
      {"GetBpp", offsetof(TPluginDataObject, GetBpp), 24},
      {"GetRow", offsetof(TPluginDataObject, GetRow), 32},
      {"SetRow", offsetof(TPluginDataObject, SetRow), 40},
      {"GetCol", offsetof(TPluginDataObject, GetCol), 48},
      {"SetCol", offsetof(TPluginDataObject, SetCol), 56},
      {"GetArea", offsetof(TPluginDataObject, GetArea), 64},
      {"SetArea", offsetof(TPluginDataObject, SetArea), 72},
      {"Reset", offsetof(TPluginDataObject, Reset), 80},
      {"Gray8To16", offsetof(TPluginConvertBlock, Gray8To16), 4},
      {"Gray16To8", offsetof(TPluginConvertBlock, Gray16To8), 12},
      {"RGB8To16", offsetof(TPluginConvertBlock, RGB8To16), 20},
      {"RGB16To8", offsetof(TPluginConvertBlock, RGB16To8), 28},
      {"RGBA8To16", offsetof(TPluginConvertBlock, RGBA8To16), 36},
      {"RGBA16To8", offsetof(TPluginConvertBlock, RGBA16To8), 44},
      {"Impasto8To16", offsetof(TPluginConvertBlock, Impasto8To16), 52},
      {"Impasto16To8", offsetof(TPluginConvertBlock, Impasto16To8), 60},
      {"Buffer8To16", offsetof(TPluginConvertBlock, Buffer8To16), 68},
      {"Buffer16To8", offsetof(TPluginConvertBlock, Buffer16To8), 76},
      {"Impasto8ToRGB8", offsetof(TPluginConvertBlock, Impasto8ToRGB8), 84},
      {"Impasto8ToRGBA8", offsetof(TPluginConvertBlock, Impasto8ToRGBA8), 92},
      {"Impasto16ToRGB16", offsetof(TPluginConvertBlock, Impasto16ToRGB16), 100},
      {"Impasto16ToRGBA16", offsetof(TPluginConvertBlock, Impasto16ToRGBA16), 108},
      {"fetcher CreateNew", offsetof(TPluginPixelFetcherBlock, CreateNew), 4},
      {"fetcher ID", offsetof(TPluginPixelFetcherObject, ID), 0},
      {"GetPixel", offsetof(TPluginPixelFetcherObject, GetPixel), 8},
      {"SetPixel", offsetof(TPluginPixelFetcherObject, SetPixel), 16},
      {"SetEdgeMode", offsetof(TPluginPixelFetcherObject, SetEdgeMode), 24},
      {"SetBGColor", offsetof(TPluginPixelFetcherObject, SetBGColor), 32},
      {"ProcessNoSel", offsetof(TPluginAreaIteratorBlock, ProcessNoSel), 4},
      {"ProcessWithSel", offsetof(TPluginAreaIteratorBlock, ProcessWithSel), 12},
      {"UpdateProgressBar", offsetof(TPluginAreaIteratorBlock, UpdateProgressBar), 20},
      {"LockUnLockData", offsetof(TPluginAreaIteratorBlock, LockUnLockData), 28},
      {"GetMaxThreads", offsetof(TPluginAreaIteratorBlock, GetMaxThreads), 36},
      {"thread record ThreadID", offsetof(TPluginIteratorThread, ThreadID), 8},
  };
  for (const TCase& c : cases) {
    // The same offset, 4 for instance, is expected in several blocks; the name tells the rows
    // apart.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.offset, c.expected);
  }
}
