/*
 * Checks capturing a paper from a document and saving an existing paper under a new name. Capture
 * passes the typed name to the recording command runner, while SaveAs copies pixels and settings
 * into a new library item and makes it active. Both refuse a name in use, but an empty name is
 * accepted by Capture and refused by SaveAs. The fixture's only paper is read-only and already
 * active, which lets the tests see whether the selection moved.
 */
#include "ui/presetmanager/PresetManagerFormUnit.PaperHelper.h"

#include "commands/Velmira.Command.CapturePaper.h"
#include "tests/support/Velmira.TestPresetLibraries.h"
#include "tests/ui/presetmanager/PresetManagerFormUnit.TestKit.h"

#include <cstring>

#include <gtest/gtest.h>

namespace PresetManagerHelperTests {

class PaperHelperTest : public THelperTest {
protected:
  void SetUp() override {
    THelperTest::SetUp();
    Canvas = Library->Append(QStringLiteral("Canvas"), true);
    Canvas->Data = std::make_shared<const TPaintCoreBuffer>(TestPaperPixels(1));
    // Scale, contrast, brightness and invert, in that order. All four are distinct, and the
    // negative brightness would expose a lost sign or a swap with contrast.
    Library->Values[Canvas->Id()] = {2.5f, 10, -20, true};
    Library->Active = Canvas->Id();
  }
  std::shared_ptr<TKitPaperLibrary> Library = std::make_shared<TKitPaperLibrary>();
  TPresetManagerPaperHelper Helper{Library, Dialogs, Localization, Documents, Commands};
  std::shared_ptr<TKitItem<IPaperItem>> Canvas;
};

// The name reaches the command unchanged, even when empty. No document is open, so the command is
// run without one.
TEST_F(PaperHelperTest, CaptureWithAnEmptyNameRunsTheCommandWithIt) {
  Type(QString());
  Helper.Capture();
  ASSERT_EQ(Dialogs->Queries().size(), 1u);
  EXPECT_EQ(Dialogs->Queries()[0].Caption, QStringLiteral("Capture Paper"));
  EXPECT_EQ(Dialogs->Queries()[0].Message, QStringLiteral("New paper"));
  ASSERT_EQ(Commands->Calls.size(), 1u);
  EXPECT_EQ(Commands->Calls[0].Name, QStringLiteral("CapturePaper"));
  const auto* parameter = dynamic_cast<const TCapturePaperCommandParameter*>(Commands->Calls[0].Parameter.get());
  ASSERT_NE(parameter, nullptr);
  EXPECT_EQ(parameter->FName, QString());
}

TEST_F(PaperHelperTest, CaptureUnderANameInUseWarns) {
  Type(QStringLiteral("canvas"));
  Helper.Capture();
  EXPECT_TRUE(Commands->Calls.empty());
  ASSERT_EQ(Dialogs->Boxes().size(), 1u);
  EXPECT_TRUE(IsWarning(Dialogs->Boxes()[0],
                        QStringLiteral("That paper already exists. Please choose a different name for this paper.")));
}

TEST_F(PaperHelperTest, SaveAsCopiesPixelsAndSettingsUnderANewIdMadeActive) {
  Type(QStringLiteral("My canvas"));
  Helper.SaveAs(Canvas->Id());
  EXPECT_EQ(Dialogs->Queries()[0].Caption, QStringLiteral("Save paper"));
  ASSERT_EQ(Library->List.size(), 2u);
  // A reference into the list's storage, valid only as long as nothing is appended or removed
  // before the last use.
  const auto& copy = Library->List[1];
  EXPECT_NE(copy->Id(), Canvas->Id());
  EXPECT_FALSE(copy->Id().isNull());
  EXPECT_EQ(copy->Name, QStringLiteral("My canvas"));
  EXPECT_EQ(Library->Active, copy->Id());
  EXPECT_EQ(copy->Data->Width(), 4);
  // Compares the whole buffer, so a copy with the right size but different pixels fails.
  EXPECT_EQ(0, std::memcmp(copy->Data->Data(), Canvas->Data->Data(), Canvas->Data->Size()));
  TPaperItemValues values;
  ASSERT_TRUE(Library->GetItemValues(copy->Id(), values));
  EXPECT_EQ(values.Scale, 2.5f);
  EXPECT_EQ(values.Contrast, 10);
  EXPECT_EQ(values.Brightness, -20);
  EXPECT_TRUE(values.Invert);
}

// The counts tell the three refusals apart. The empty name gives a query and no box, "CANVAS"
// gives a query and a warning, and the unknown id gives neither: two queries, one box. The list
// and the active id stay as SetUp left them.
TEST_F(PaperHelperTest, SaveAsRefusesEmptyNamesNamesInUseAndUnknownIds) {
  Type(QString());
  Helper.SaveAs(Canvas->Id());
  Type(QStringLiteral("CANVAS"));
  Helper.SaveAs(Canvas->Id());
  Helper.SaveAs(QUuid::createUuid());
  EXPECT_EQ(Library->List.size(), 1u);
  EXPECT_EQ(Dialogs->Queries().size(), 2u);
  EXPECT_EQ(Dialogs->Boxes().size(), 1u);
  EXPECT_EQ(Library->Active, Canvas->Id());
}

} // namespace PresetManagerHelperTests
