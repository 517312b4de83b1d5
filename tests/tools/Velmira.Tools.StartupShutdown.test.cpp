/*
 * Tests how the tool registry starts up and how its state travels through a session. ToolsInit
 * runs against recording doubles of the messenger and the error handler; ToolsSessionRelease
 * writes the active tool and the tools' settings into a session section, and ToolsSessionInit
 * reads them back. Each test gets fresh tools and a fresh registry from TTestToolSet.
 */
#include "tools/Velmira.Tools.StartupShutdown.h"

#include "tests/support/Velmira.RecordingErrorHandler.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tests/tools/Velmira.Tools.TestTools.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

// A session held in memory, without a file.
class TMemorySession : public ISessionStore {
public:
  bool CreateEmpty(const QString&) override { return true; }
  bool LoadFrom(const QString&) override { return true; }
  bool SaveTo(const QString&) override { return true; }
  // Merges into the section: names absent from values keep their old entry, which is what lets
  // Zoom.Direction outlive the release below.
  bool WriteSection(TSessionSection section, const TSessionValues& values) override {
    for (const auto& [name, value] : values)
      Sections[section][name] = value;
    return true;
  }
  // A loaded session without this section yields an empty map, since operator[] inserts one;
  // nullopt means only that no session is loaded.
  std::optional<TSessionValues> ReadSection(TSessionSection section) override {
    if (!Loaded())
      return std::nullopt;
    return Sections[section];
  }
  void Unload() override { HasDocument = false; }
  bool Loaded() const override { return HasDocument; }

  bool HasDocument = true;
  std::map<TSessionSection, TSessionValues> Sections;
};

class ToolsStartupShutdown : public ::testing::Test, public TTestToolSet {
protected:
  TMemorySession Session;
};

}  // namespace

TEST_F(ToolsStartupShutdown, ToolsInitReportsItsStatusAndActivatesTheBrush) {
  TTestMessenger messenger;
  TRecordingErrorHandler errors;
  ToolsInit(messenger, errors, *Tools);
  EXPECT_EQ(messenger.Statuses, QStringList{"Initializing Tools (true)"});
  EXPECT_EQ(Tools->GetActive(), Brush);
  EXPECT_TRUE(errors.Reports.empty());
}

TEST_F(ToolsStartupShutdown, AFailingToolsInitIsReportedAndClosesTheApplication) {
  TTestMessenger messenger;
  TRecordingErrorHandler errors;
  Brush->ThrowOnActivated = true;
  ToolsInit(messenger, errors, *Tools);
  ASSERT_EQ(errors.Reports.size(), 1u);
  EXPECT_EQ(errors.Reports[0].Phase, TErrorCode::StartupToolsInit);
  EXPECT_TRUE(errors.Reports[0].CloseApplication);
  EXPECT_EQ(errors.Reports[0].Message, "Activated failed");
}

TEST_F(ToolsStartupShutdown, SessionReleaseThenInitRestoresTheActiveToolAndTheToolsSettings) {
  Tools->Initialize();
  Tools->SetActive(TToolName::Eraser);
  Brush->Setting = QStringLiteral("soft");
  Eraser->Setting = QStringLiteral("hard");
  // The set has no Zoom tool, yet its stored setting must survive the release.
  Session.Sections[TSessionSection::Tools][QStringLiteral("Zoom.Direction")] = QStringLiteral("ZoomOut");
  ToolsSessionRelease(Session, *Tools);
  const TSessionValues expected{{QStringLiteral("Active"), QStringLiteral("Eraser")},
                                {QStringLiteral("Brush.Setting"), QStringLiteral("soft")},
                                {QStringLiteral("Eraser.Setting"), QStringLiteral("hard")},
                                {QStringLiteral("Zoom.Direction"), QStringLiteral("ZoomOut")}};
  EXPECT_EQ(Session.Sections[TSessionSection::Tools], expected);

  // Everything checked after the init is first moved away from what was saved, so a match can come
  // only from the session.
  Tools->SetActive(TToolName::Hand);
  Brush->Setting.clear();
  Eraser->Setting.clear();
  ToolsSessionInit(Session, *Tools);
  EXPECT_EQ(Tools->GetActive(), Eraser);
  EXPECT_EQ(Brush->Setting, QStringLiteral("soft"));
  EXPECT_EQ(Eraser->Setting, QStringLiteral("hard"));
}

TEST_F(ToolsStartupShutdown, SessionInitWithoutASessionChangesNothing) {
  Tools->Initialize();
  Session.HasDocument = false;
  // The section does hold a value, but ReadSection returns nullopt while HasDocument is false, so
  // Brush must not receive it.
  Session.Sections[TSessionSection::Tools][QStringLiteral("Brush.Setting")] = QStringLiteral("soft");
  ToolsSessionInit(Session, *Tools);
  EXPECT_EQ(Tools->GetActive(), Brush);
  EXPECT_TRUE(Brush->Setting.isEmpty());
}
