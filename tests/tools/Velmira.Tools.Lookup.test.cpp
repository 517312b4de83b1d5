/*
 * Checks the lookup that finds tools in a collection by interface, by name or as the active one.
 * The test classes supply a map of tools that can be filled by hand, including a tool registered
 * under a name whose interface it lacks. Lookups that find nothing answer with a null pointer,
 * whereas an interface that belongs to no tool raises an error.
 */
#include "tools/Velmira.Tools.Lookup.h"

#include "core/contracts/Velmira.Interfaces.BrushTool.h"
#include "core/contracts/Velmira.Interfaces.ViewTools.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A tool with nothing but a name and a switchable in-use state. It deliberately offers no specific
// interface, so it can be registered under the name of a tool whose interface is then missing.
class TLookupTool : public ITool {
public:
  explicit TLookupTool(TToolName name) : FName(name) {}
  TToolName Name() const override { return FName; }
  void Initialize() override {}
  bool GetInUse() const override { return InUse; }
  TToolOptions GetOptions() const override { return {}; }
  bool InUse = false;

private:
  TToolName FName;
};

// Adds the brush interface to the plain tool, so one object can be reached both as ITool and as
// IBrushTool. The settings are fixed, as the lookup does not depend on them.
class TLookupBrush : public TLookupTool, public IBrushTool {
public:
  TLookupBrush() : TLookupTool(TToolName::Brush) {}
  TBrushToolPaintMode GetPaintMode() const override { return TBrushToolPaintMode::Freehand; }
  void SetPaintMode(TBrushToolPaintMode) override {}
  TBrushToolMirrorMode GetMirrorMode() const override { return TBrushToolMirrorMode::Off; }
  void SetMirrorMode(TBrushToolMirrorMode) override {}
  int32_t GetCloneSource() override { return -1; }
  void SetCloneSource(int32_t) override {}
};

class TLookupTools : public ITools {
public:
  void Initialize() override {}
  bool LoadFrom(const TSessionValues*) override { return false; }
  bool SaveTo(TSessionValues*) override { return false; }
  void SetActive(TToolName name) override { Active = name; }
  std::shared_ptr<ITool> GetActive() const override { return GetTool(Active); }
  // A missing name gives a null pointer, and the lookup under test has to cope with that.
  std::shared_ptr<ITool> GetTool(TToolName name) const override {
    const auto found = Tools.find(name);
    return found == Tools.end() ? nullptr : found->second;
  }
  std::vector<std::shared_ptr<ITool>> GetTools() const override { return {}; }
  std::map<TToolName, std::shared_ptr<ITool>> Tools;
  // No tool is registered under Unknown, so a fresh collection has no active tool.
  TToolName Active = TToolName::Unknown;
};

TEST(ToolLookup, FindsEachToolByItsInterfaceAndByName) {
  auto tools = std::make_shared<TLookupTools>();
  auto brush = std::make_shared<TLookupBrush>();
  tools->Tools[TToolName::Brush] = brush;
  // A zoom tool that does not offer the zoom interface.
  tools->Tools[TToolName::Zoom] = std::make_shared<TLookupTool>(TToolName::Zoom);
  const TToolLookup lookup(tools);

  // The brush is cast to the same interface first, so the comparison is between two pointers to
  // one IBrushTool part.
  EXPECT_EQ(lookup.GetTool<IBrushTool>(), std::dynamic_pointer_cast<IBrushTool>(brush));
  // Two different reasons for the same null result: the zoom tool is registered but does not offer
  // IZoomTool, while no rotate tool is registered at all.
  EXPECT_EQ(lookup.GetTool<IZoomTool>(), nullptr);
  EXPECT_EQ(lookup.GetTool<IRotateViewTool>(), nullptr);
  // A lookup by name also checks the interface. The zoom entry exists, yet it is no brush; asked
  // for as plain ITool in the next line, it is found.
  EXPECT_EQ(lookup.GetToolByName<IBrushTool>(TToolName::Zoom), nullptr);
  EXPECT_EQ(lookup.GetToolByName<ITool>(TToolName::Zoom), tools->Tools[TToolName::Zoom]);
  EXPECT_EQ(lookup.GetToolByName<ITool>(TToolName::Unknown), nullptr);

  // No active tool: nothing, and not in use.
  EXPECT_EQ(lookup.GetActiveTool<ITool>(), nullptr);
  EXPECT_FALSE(lookup.ToolInUse());
  tools->Active = TToolName::Brush;
  EXPECT_EQ(lookup.GetActiveTool<IBrushTool>(), std::dynamic_pointer_cast<IBrushTool>(brush));
  // The active tool is the brush, so asking for another interface gives null instead of searching
  // the remaining tools.
  EXPECT_EQ(lookup.GetActiveTool<IZoomTool>(), nullptr);
  // The in-use answer comes from the active tool; with the brush active, its own flag is enough to
  // change it.
  brush->InUse = true;
  EXPECT_TRUE(lookup.ToolInUse());
}

TEST(ToolLookup, AnInterfaceThatNamesNoToolIsAProgrammingError) {
  const TToolLookup lookup(std::make_shared<TLookupTools>());
  // A try block is used so that the text can be compared as well as the type. The message names
  // the interface that was asked for, which points to the faulty call.
  try {
    lookup.GetTool<ITools>();
    FAIL() << "no tool interface";
  } catch (const EToolInterfaceError& e) {
    EXPECT_STREQ(e.what(), "ITools is not a valid tool interface");
  }
}

} // namespace
