/*
 * Checks the gradient helper: mapping a gradient onto the active layer, capturing a new one,
 * editing, and saving a copy. Map and Capture hand a parameter to the recording command runner,
 * while Edit and SaveAs change the library items directly. The fixture holds one read-only
 * gradient with a single segment whose middle is 0.5, and the tests measure changes against it.
 * Colours, the editor's answer and the typed name are set before each call.
 */
#include "ui/presetmanager/PresetManagerFormUnit.GradientHelper.h"

#include "commands/Velmira.Command.CaptureGradient.h"
#include "commands/Velmira.Command.MapGradient.h"
#include "tests/support/Velmira.TestPresetLibraries.h"
#include "tests/ui/presetmanager/PresetManagerFormUnit.TestKit.h"

#include <gtest/gtest.h>

namespace PresetManagerHelperTests {

class GradientHelperTest : public THelperTest {
protected:
  void SetUp() override {
    THelperTest::SetUp();
    Plain = Library->Append(QStringLiteral("Black, White"), true);
    Plain->Data = std::make_shared<const TGradientData>(TestGradient(0));
  }
  std::shared_ptr<TKitGradientLibrary> Library = std::make_shared<TKitGradientLibrary>();
  std::shared_ptr<TKitGradientEditor> Editor = std::make_shared<TKitGradientEditor>();
  TPresetManagerGradientHelper Helper{Library, Dialogs, Localization, Documents, Commands, Colors, Editor};
  std::shared_ptr<TKitGradientItem> Plain;
};

// Mapping needs no selection, hence OpenDocument(false). The two colours differ in every channel,
// so swapping foreground and background would show up.
TEST_F(GradientHelperTest, MapRunsMapGradientOnTheActiveLayerWithBothColours) {
  TDocumentData& data = OpenDocument(false);
  Colors->Foreground = {10, 20, 30};
  Colors->Background = {200, 210, 220};
  EXPECT_TRUE(Helper.CanMap());
  Helper.Map(Plain->Id());
  ASSERT_EQ(Commands->Calls.size(), 1u);
  EXPECT_EQ(Commands->Calls[0].Name, QStringLiteral("MapGradient"));
  EXPECT_EQ(Commands->Calls[0].Document, Documents->GetActive());
  EXPECT_EQ(Commands->Calls[0].Options, TCommandOptions{TCommandOption::IgnoreBlockedUserInteraction});
  const auto* parameter = dynamic_cast<const TMapGradientCommandParameter*>(Commands->Calls[0].Parameter.get());
  ASSERT_NE(parameter, nullptr);
  EXPECT_EQ(parameter->LayerIndex, data.Layer().Active()->Index());
  EXPECT_EQ(parameter->LayerIndex, 1);
  // Built through the parameter's own constructor, so the comparison covers the converted colours
  // without repeating the conversion here. The literal 1 is valid because the line above pins the
  // active layer's index.
  const TMapGradientCommandParameter expected(1, Plain->Id(), {10, 20, 30}, {200, 210, 220});
  EXPECT_EQ(parameter->Gradient, expected.Gradient);
  EXPECT_EQ(parameter->StartColor, expected.StartColor);
  EXPECT_EQ(parameter->StopColor, expected.StopColor);
  EXPECT_NE(dynamic_cast<const TCommandEventsItem*>(parameter), nullptr) << "recorded in the document's events";
}

// The first Map has a known gradient but no document, the second a document but an unknown id.
// Either gap alone must prevent the command.
TEST_F(GradientHelperTest, MapWithoutADocumentOrWithAnUnknownIdDoesNothing) {
  EXPECT_FALSE(Helper.CanMap());
  Helper.Map(Plain->Id());
  OpenDocument(false);
  Helper.Map(QUuid::createUuid());
  EXPECT_TRUE(Commands->Calls.empty());
}

// An empty name is not treated as a cancel here: the command is still run. No document is opened
// either, so Capture does not depend on one being active.
TEST_F(GradientHelperTest, CaptureWithAnEmptyNameRunsTheCommandWithIt) {
  Type(QString());
  Helper.Capture();
  EXPECT_EQ(Dialogs->Queries()[0].Caption, QStringLiteral("Capture Gradient"));
  EXPECT_EQ(Dialogs->Queries()[0].Message, QStringLiteral("New gradient"));
  ASSERT_EQ(Commands->Calls.size(), 1u);
  EXPECT_EQ(Commands->Calls[0].Name, QStringLiteral("CaptureGradient"));
}

// The same change to 0.25 is made twice, first rejected and then confirmed. DataSets counts the
// stores: 0 after the rejection, 1 after the confirmation, and still 1 after the unknown id. Both
// 0.25 and 0.5 are exact in binary, so comparing the floats for equality is sound.
TEST_F(GradientHelperTest, EditStoresTheEditedCopyOnlyWhenConfirmed) {
  Editor->Answer = [](TGradientData& gradient) {
    gradient.Segments[0].Middle = 0.25f;
    return false;
  };
  Helper.Edit(Plain->Id());
  EXPECT_EQ(Plain->DataSets, 0);
  EXPECT_EQ(Plain->Data->Segments[0].Middle, 0.5f) << "the editor works on a copy";
  Editor->Answer = [](TGradientData& gradient) {
    gradient.Segments[0].Middle = 0.25f;
    return true;
  };
  Helper.Edit(Plain->Id());
  Helper.Edit(QUuid::createUuid());
  EXPECT_EQ(Plain->DataSets, 1) << "read-only presets are edited too";
  EXPECT_EQ(Plain->Data->Segments[0].Middle, 0.25f);
}

// Saving under a new name works for a read-only source because the source is not changed. The copy
// becomes the second item and the active one.
TEST_F(GradientHelperTest, SaveAsCopiesAReadOnlyGradientUnderANewId) {
  Type(QStringLiteral("Mine"));
  Helper.SaveAs(Plain->Id());
  EXPECT_EQ(Dialogs->Queries()[0].Caption, QStringLiteral("Save gradient"));
  ASSERT_EQ(Library->List.size(), 2u);
  EXPECT_EQ(Library->Active, Library->List[1]->Id());
  EXPECT_EQ(Library->List[1]->Data->Segments.size(), 1u);
}

} // namespace PresetManagerHelperTests
