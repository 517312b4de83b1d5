/*
 * Tests the behaviour the base tool gives to its descendants: options, error reports, the
 * right-click menu, the cursor preference, reset and the switching of marching ants. A test tool
 * is driven directly, and what it does is read from two places: the messages it sends, which the
 * fixture sorts into lists, and the calls its only document records. No view or real document
 * takes part.
 */
#include "tools/Velmira.Tools.Base.h"

#include "tests/tools/Velmira.Tools.TestTools.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// A document that only records how its marching ants are switched.
class TAntsDocument : public IDocument {
public:
  int32_t ID() const override { return 7; }
  TDocumentData* Data() const override { return nullptr; }
  void Select(TDocumentSelectOption option) override { Selects.push_back(option); }
  int32_t GetAngle() const override { return 0; }
  void SetAngle(int32_t) override {}
  void Update(const TRect&, TDocumentUpdateOption) override {}
  TPoint Convert(TPoint point, TDocumentConvertOption) override { return point; }

  std::vector<TDocumentSelectOption> Selects;
};

// A documents service with a single document that is both open and active. Any ID but 7 yields
// null, which stands for a document that is not open.
class TOneDocument : public IDocuments {
public:
  std::shared_ptr<IDocument> Get(int32_t id) override { return id == Document->ID() ? Document : nullptr; }
  std::shared_ptr<IDocument> GetActive() override { return Document; }
  std::vector<std::shared_ptr<IDocument>> GetAll() override { return {Document}; }
  void Update(int32_t) override {}

  std::shared_ptr<TAntsDocument> Document = std::make_shared<TAntsDocument>();
};

class ToolsBase : public ::testing::Test {
protected:
  // The documents are put into the services before the tool is built from them, so the tool has
  // them from the start. One handler is subscribed to three message classes and tells them apart
  // by dynamic cast, so each message lands in exactly the list of its type.
  void SetUp() override {
    Services.Documents = Documents;
    Tool = std::make_shared<TTestTool>(TToolName::Brush, Services);
    const auto record = [this](const void*, const TMessageBase& message) {
      if (const auto* error = dynamic_cast<const TToolsShowErrorMessage*>(&message))
        Errors.push_back({error->ValueA(), error->ValueB()});
      if (const auto* popup = dynamic_cast<const TToolsShowPopupMessage*>(&message))
        Popups.push_back(popup->Value());
      if (const auto* reset = dynamic_cast<const TToolsResetMessage*>(&message))
        Resets.push_back(reset->Value());
    };
    for (const TMessageClass messageClass :
         {MessageClassOf<TToolsShowErrorMessage>(), MessageClassOf<TToolsShowPopupMessage>(),
          MessageClassOf<TToolsResetMessage>()})
      Services.Messenger->SubscribeToMessage(messageClass, record);
  }

  // Only the button is set; everything else in the event keeps its default, as the menu logic
  // under test needs no more.
  static TToolMouseEventData Button(TMouseButton button) {
    TToolMouseEventData data;
    data.Button = button;
    return data;
  }

  std::shared_ptr<TOneDocument> Documents = std::make_shared<TOneDocument>();
  TToolServices Services;
  std::shared_ptr<TTestTool> Tool;
  std::vector<std::pair<TToolName, TToolError>> Errors;
  std::vector<TToolName> Popups, Resets;
};

}  // namespace

// 0xD5 is 1101 0101 in binary, so SupportsMove (0x80) is among the base options and
// SupportsDragWhileInUse (0x02) is not. The single bits are checked too, because a reordered
// enumeration could otherwise go unnoticed.
TEST_F(ToolsBase, BaseOptionsAreTheByteD5) {
  const TPlainTool plain(TToolName::Hand, Services);
  EXPECT_EQ(plain.GetOptions().Bits(), 0xD5u);
  EXPECT_EQ(TToolOptions({TToolOption::SupportsDragWhileInUse}).Bits(), 0x02u);
  EXPECT_EQ(TToolOptions({TToolOption::SupportsMove}).Bits(), 0x80u);
}

// Ok and Invalid both map to no error and send nothing; the other two results send one message
// with the tool's name and the error. The list is cleared for each case so that the count of one
// holds.
TEST_F(ToolsBase, ShowErrorTellsTheUserOnlyOfMemoryAndSize) {
  const struct {
    TToolResult Result;
    bool Told;
    TToolError Error;
  } cases[] = {{TToolResult::Ok, false, TToolError::None},
               {TToolResult::Invalid, false, TToolError::None},
               {TToolResult::NotEnoughMemory, true, TToolError::NotEnoughMemory},
               {TToolResult::SizeUnsupported, true, TToolError::SizeUnsupported}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.Result));
    Errors.clear();
    EXPECT_EQ(ToolErrorOf(c.Result), c.Error);
    EXPECT_EQ(Tool->ShowError(c.Result), c.Told);
    if (c.Told) {
      // The size must be asserted before the first element is read, as an empty list would make
      // that access undefined.
      ASSERT_EQ(Errors.size(), 1u);
      EXPECT_EQ(Errors[0], std::make_pair(TToolName::Brush, c.Error));
    } else {
      EXPECT_TRUE(Errors.empty());
    }
  }
}

TEST_F(ToolsBase, ARightPressAndReleaseOpensTheMenuOnce) {
  Tool->MouseDown(1, Button(TMouseButton::Right));
  Tool->MouseUp(1, Button(TMouseButton::Right));
  EXPECT_EQ(Popups, std::vector<TToolName>{TToolName::Brush});
  // A second release without a new press opens nothing.
  Tool->MouseUp(1, Button(TMouseButton::Right));
  EXPECT_EQ(Popups.size(), 1u);
}

// The release alone does not open the menu; the press before it must have been of the right button
// too.
TEST_F(ToolsBase, ARightReleaseAfterALeftPressOpensNothing) {
  Tool->MouseDown(1, Button(TMouseButton::Left));
  Tool->MouseUp(1, Button(TMouseButton::Right));
  EXPECT_TRUE(Popups.empty());
}

TEST_F(ToolsBase, AReleaseWhileInUseOpensNothingAndDisarms) {
  Tool->MouseDown(1, Button(TMouseButton::Right));
  ASSERT_TRUE(Tool->PopupArmed());
  // The tool comes into use between press and release. The release then drops the armed state as
  // well, so that a later release cannot open the menu on the strength of this old press.
  Tool->SetInUse(true);
  Tool->MouseUp(1, Button(TMouseButton::Right));
  EXPECT_TRUE(Popups.empty());
  EXPECT_FALSE(Tool->PopupArmed());
}

// The default cursor applies when the preference was never set and when it says Default; the value
// Pixel turns it off.
TEST_F(ToolsBase, DefaultCursorFollowsTheToolCursorPreference) {
  EXPECT_TRUE(Tool->DefaultCursor());
  Services.Preferences->SetValue(TPreferencesEntry::ToolCursor, "Default");
  EXPECT_TRUE(Tool->DefaultCursor());
  Services.Preferences->SetValue(TPreferencesEntry::ToolCursor, "Pixel");
  EXPECT_FALSE(Tool->DefaultCursor());
}

TEST_F(ToolsBase, ResetRestoresDefaultsThenAnnouncesIt) {
  Tool->Setting = QStringLiteral("changed");
  Tool->Reset();
  EXPECT_TRUE(Tool->Setting.isEmpty());
  EXPECT_EQ(Resets, std::vector<TToolName>{TToolName::Brush});
}

// Document 7 is open, 8 is not, and the last call passes no document at all. Just the first two
// calls may reach the document, in their order, so the recorded list is Disable, then Enable.
TEST_F(ToolsBase, MarchingAntsAreSwitchedOnOpenDocumentsOnly) {
  Tool->SetMarchingAntsEnabled(7, false);
  Tool->SetMarchingAntsEnabled(7, true);
  Tool->SetMarchingAntsEnabled(8, false);
  TBaseTool::SetMarchingAntsEnabled(nullptr, false);
  EXPECT_EQ(Documents->Document->Selects,
            (std::vector<TDocumentSelectOption>{TDocumentSelectOption::Disable, TDocumentSelectOption::Enable}));
}
