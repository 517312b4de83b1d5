// The colour set: loading, saving, editing, sorting and capturing, each change announced once.

#include "presets/Velmira.ColorSetLibrary.h"

#include "core/Core.TypesRegistry.h"
#include "core/Velmira.StandardResources.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.BitmapHelper.h"
#include "presets/Velmira.ColorSetLibrary.DefaultSet.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/presets/ColorSetTestFiles.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ColorSetLibrary : public TEngineTest {
protected:
  // Counts the change messages sent so far by FLibrary, the one library here that is given this
  // messenger.
  size_t Changes() const {
    return size_t(std::count(FMessenger->Sent().begin(), FMessenger->Sent().end(),
                             TMessageClass(typeid(TColorSetChangedMessage))));
  }
  QString FileName(const char* name) const { return FDir.filePath(QLatin1String(name)); }

  QTemporaryDir FDir;
  std::shared_ptr<TTestMessenger> FMessenger = std::make_shared<TTestMessenger>();
  // Declared after FMessenger because members are built in order of declaration and the
  // constructor is passed the messenger.
  TColorSetLibrary FLibrary{std::make_shared<TStandardResources>(), FMessenger};
};

const TColorRGB8 Red{0, 0, 255}, Green{0, 255, 0}, Blue{255, 0, 0};

}  // namespace

TEST_F(ColorSetLibrary, SavesWhatItHoldsAndReadsItBack) {
  FLibrary.LoadDefault(false);
  EXPECT_EQ(FLibrary.Swatches(), ColorSetDefaultSwatches());
  FLibrary.LoadDefault(true);
  // Appending the defaults to themselves doubles 122 to 244; repeated colours are kept.
  EXPECT_EQ(FLibrary.SwatchCount(), 244);
  ASSERT_TRUE(FLibrary.SaveToFile(FileName("Color Set.aco")));
  EXPECT_EQ(QFile(FileName("Color Set.aco")).size(), 4 + 2440);
  // A library without a messenger still works, and its changes stay out of the count below.
  TColorSetLibrary other(std::make_shared<TStandardResources>(), nullptr);
  other.AddSwatch(Red);
  ASSERT_TRUE(other.LoadFromFile(FileName("Color Set.aco"), true));
  EXPECT_EQ(other.SwatchCount(), 245);
  EXPECT_EQ(other.GetSwatch(0), Red);
  // One message for each LoadDefault; saving changes nothing and sends none.
  EXPECT_EQ(Changes(), 2u);
}

TEST_F(ColorSetLibrary, AMissingOrDamagedFileChangesNothing) {
  FLibrary.AddSwatch(Red);
  EXPECT_FALSE(FLibrary.LoadFromFile(FileName("missing.aco"), false));
  EXPECT_EQ(FLibrary.SwatchCount(), 1);
  // The file is well formed but its one entry is in a space the reader skips, so no colour is
  // found and the load fails.
  ASSERT_TRUE(WriteTestFile(FileName("grey.aco"), TestACOFile({{8, 1, 1, 1, 1}})));
  EXPECT_FALSE(FLibrary.LoadFromFile(FileName("grey.aco"), true));
  EXPECT_EQ(FLibrary.SwatchCount(), 1);
  // Even a replacing load must leave the list alone when it fails, so the old swatches may be
  // dropped only after the file has given colours.
  EXPECT_FALSE(FLibrary.LoadFromFile(FileName("grey.aco"), false));
  EXPECT_EQ(FLibrary.SwatchCount(), 1);
  EXPECT_EQ(FLibrary.GetSwatch(0), Red);
  // The one message is from AddSwatch; the failed loads announce nothing.
  EXPECT_EQ(Changes(), 1u);
}

TEST_F(ColorSetLibrary, ASaveThatCannotCreateTheFileRaises) {
  FLibrary.AddSwatch(Red);
  // A file that cannot be created raises an exception instead of returning false, unlike a failed
  // load.
  EXPECT_THROW(FLibrary.SaveToFile(FileName("no folder/Color Set.aco")), EVelmiraError);
}

TEST_F(ColorSetLibrary, EditsByIndexWithinTheList) {
  EXPECT_EQ(FLibrary.AddSwatch(Red), 0);
  EXPECT_EQ(FLibrary.AddSwatch(Green), 1);
  EXPECT_TRUE(FLibrary.SetSwatch(1, Blue));
  EXPECT_EQ(FLibrary.GetSwatch(1), Blue);
  // With two swatches the valid indexes are 0 and 1, so these are the nearest ones outside.
  // Changing or deleting there returns false, but reading throws, having no colour to return.
  for (const int32_t index : {-1, 2}) {
    EXPECT_FALSE(FLibrary.SetSwatch(index, Green));
    EXPECT_FALSE(FLibrary.DeleteSwatch(index));
    EXPECT_THROW(FLibrary.GetSwatch(index), EArgumentOutOfRange);
  }
  EXPECT_TRUE(FLibrary.DeleteSwatch(0));
  EXPECT_EQ(FLibrary.Swatches(), (std::vector<TColorRGB8>{Blue}));
  // Two adds, one set and one delete; the refused edits send no message.
  EXPECT_EQ(Changes(), 4u);
}

TEST_F(ColorSetLibrary, TheListStopsAtTheLargestCountAFileHolds) {
  ASSERT_TRUE(WriteTestFile(FileName("many.aco"), TestACOFile(std::vector<TTestACOEntry>(40000, {0, 1, 2, 3, 0}))));
  ASSERT_TRUE(FLibrary.LoadFromFile(FileName("many.aco"), false));
  // 40000 + 40000 would be 80000, so the second load adds only 25535 swatches and still returns
  // true.
  ASSERT_TRUE(FLibrary.LoadFromFile(FileName("many.aco"), true));
  EXPECT_EQ(FLibrary.SwatchCount(), 65535);
  // A full list answers -1 in place of the new swatch's index.
  EXPECT_EQ(FLibrary.AddSwatch(Red), -1);
  FLibrary.LoadDefault(true);
  EXPECT_EQ(FLibrary.SwatchCount(), 65535);
}

TEST_F(ColorSetLibrary, SortsAndCapturesWithOneMessageEach) {
  // Sorting an empty list returns false and sends no message.
  EXPECT_FALSE(FLibrary.SortSwatches(TColorSetSortOrder::Hue, false));
  FLibrary.AddSwatch(Blue);
  FLibrary.AddSwatch(Red);
  FLibrary.AddSwatch(Green);
  ASSERT_TRUE(FLibrary.SortSwatches(TColorSetSortOrder::Hue, false));
  EXPECT_EQ(FLibrary.Swatches(), (std::vector<TColorRGB8>{Red, Green, Blue}));

  TZTKBitmap bitmap;
  EXPECT_FALSE(FLibrary.CaptureSwatches(nullptr, {0, 0, 1, 1}, 0, false));
  // The bitmap has no size yet. This, the null bitmap above and the area of zero width below are
  // refused before the list is touched, even though the capture would replace it.
  EXPECT_FALSE(FLibrary.CaptureSwatches(&bitmap, {0, 0, 1, 1}, 0, false));
  bitmap.SetSize(4, 4, TZTKColorFormat::RGB8);
  TZTKBitmapHelper(bitmap).FillRect(0, 0, 4, 4, TColorRGB8{1, 2, 3});
  EXPECT_FALSE(FLibrary.CaptureSwatches(&bitmap, {2, 2, 2, 4}, 0, false));
  EXPECT_EQ(FLibrary.SwatchCount(), 3);
  ASSERT_TRUE(FLibrary.CaptureSwatches(&bitmap, {0, 0, 4, 4}, 0, true));
  EXPECT_EQ(FLibrary.Swatches(), (std::vector<TColorRGB8>{Red, Green, Blue, {1, 2, 3}}));
  ASSERT_TRUE(FLibrary.CaptureSwatches(&bitmap, {0, 0, 4, 4}, 0, false));
  EXPECT_EQ(FLibrary.Swatches(), (std::vector<TColorRGB8>{{1, 2, 3}}));
  // Three adds, one sort and two captures; the four refused calls add nothing.
  EXPECT_EQ(Changes(), 6u);
  // The bitmap is local to the test, so the fixture does not delete it.
  bitmap.Delete();
}
