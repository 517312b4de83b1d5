/*
 * Supplies scripted tools and a ready registry for tests that drive tools through TTools or call
 * them directly. A test sets public flags on a tool, lets the registry call it, then reads the
 * calls and event data the tool kept. TTestToolSet holds typed pointers to the same objects the
 * registry shares, which is how a test reaches those flags and records.
 */
#pragma once
// Small tools for the tool framework's tests: one that offers the facets and records every
// call (with the mouse data it was handed), and one that offers no facet at all.

#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tests/support/Velmira.StandIn.ToolServices.h"
#include "tools/Velmira.Tools.Base.h"
#include "tools/Velmira.Tools.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

// The services every tool takes, for tests without documents.
struct TToolServices {
  std::shared_ptr<TTestMessenger> Messenger = std::make_shared<TTestMessenger>();
  std::shared_ptr<TStandInPreferences> Preferences = std::make_shared<TStandInPreferences>();
  // Stays null, so each tool built from these services is given no documents.
  std::shared_ptr<IDocuments> Documents;
};

// A tool without facets beside ITool, as the hand tool is.
class TPlainTool : public TBaseTool {
public:
  TPlainTool(TToolName name, const TToolServices& services)
      : TBaseTool(services.Documents, services.Messenger, services.Preferences), FName(name) {}
  TToolName Name() const override { return FName; }
  // Counted rather than recorded, so initialization does not show up in TTestTool's Calls.
  void Initialize() override { ++InitializeCount; }

  int InitializeCount = 0;

private:
  TToolName FName;
};

// Handlers first update the tool's state and then call Record, so the state has already changed
// when a handler is told to throw.
class TTestTool : public TPlainTool,
                  public IToolEvents,
                  public IToolMouseEvents,
                  public IToolKeyboardEvents,
                  public IToolDocumentEvents,
                  public IToolViewerEvents,
                  public IToolLayerEvents,
                  public IToolSession,
                  public IToolReset {
public:
  using TPlainTool::TPlainTool;

  TToolOptions GetOptions() const override { return Options; }

  void Activated() override { Record("Activated", ThrowOnActivated); }
  void Deactivated() override { Record("Deactivated", ThrowOnDeactivated); }

  void MouseEnter(int32_t id) override { Record(QStringLiteral("MouseEnter %1").arg(id)); }
  void MouseLeave(int32_t id) override { Record(QStringLiteral("MouseLeave %1").arg(id)); }
  void MouseDown(int32_t id, const TToolMouseEventData& data) override {
    Mouse.push_back(data);
    // A right press that starts nothing arms the context menu, as every tool does.
    FToolPopupMenu = false;
    // An idle right press arms the menu and starts nothing, even with StartsOperation set. A right
    // press while the tool is in use takes the else branch and leaves the menu unarmed.
    if (!FToolInUse && data.Button == TMouseButton::Right)
      FToolPopupMenu = true;
    else if (StartsOperation)
      FToolInUse = true;
    Record(QStringLiteral("MouseDown %1").arg(id), ThrowOnMouseDown);
  }
  void MouseMove(int32_t id, const TToolMouseEventData& data) override {
    Mouse.push_back(data);
    Record(QStringLiteral("MouseMove %1").arg(id));
  }
  void MouseUp(int32_t id, const TToolMouseEventData& data) override {
    Mouse.push_back(data);
    // Runs before the call is recorded, on the flag that the preceding MouseDown left.
    ShowPopupMenu(data);
    Record(QStringLiteral("MouseUp %1").arg(id));
  }
  // Without a Cursor the caller's value is left as it came in. The mouse data and the id are not
  // kept here.
  void MouseCursor(int32_t, const TToolMouseEventData&, TCustomCursor& cursor) override {
    Record("MouseCursor", ThrowOnMouseCursor);
    if (Cursor)
      cursor = *Cursor;
  }

  void KeyboardDown(int32_t id, const TToolKeyboardEventData& data) override {
    Keys.push_back(data);
    Record(QStringLiteral("KeyboardDown %1").arg(id));
  }
  void KeyboardUp(int32_t id, const TToolKeyboardEventData& data) override {
    Keys.push_back(data);
    Record(QStringLiteral("KeyboardUp %1").arg(id), ThrowOnKeyboardUp);
  }

  void DocumentClose(int32_t id, bool& canClose) override {
    // Combined with the incoming value, so a refusal made before this call is never turned back
    // into consent.
    canClose = canClose && !RefuseClose;
    Record(QStringLiteral("DocumentClose %1").arg(id));
  }
  void DocumentChanged(int32_t prev, int32_t next) override {
    Record(QStringLiteral("DocumentChanged %1 %2").arg(prev).arg(next));
  }
  void DocumentUpdated(int32_t id) override { Record(QStringLiteral("DocumentUpdated %1").arg(id)); }

  void ViewerResized(int32_t id) override { Record(QStringLiteral("ViewerResized %1").arg(id)); }
  void ViewerScrolled(int32_t id) override { Record(QStringLiteral("ViewerScrolled %1").arg(id)); }
  void ViewerScaled(int32_t id) override { Record(QStringLiteral("ViewerScaled %1").arg(id)); }
  void ViewerRotated(int32_t id) override { Record(QStringLiteral("ViewerRotated %1").arg(id)); }

  void LayerChanged(int32_t id, int32_t oldIndex, int32_t newIndex) override {
    Record(QStringLiteral("LayerChanged %1 %2 %3").arg(id).arg(oldIndex).arg(newIndex));
  }

  // A missing key keeps the current Setting and still counts as success.
  bool LoadSession(const TSessionValues& values) override {
    const auto found = values.find(SettingKey());
    if (found != values.end())
      Setting = found->second;
    return true;
  }
  // Writes the key even when Setting is empty, and touches no other entry in values.
  bool SaveSession(TSessionValues& values) override {
    values[SettingKey()] = Setting;
    return true;
  }
  // Leaves no entry in Calls; a cleared Setting is the visible trace.
  void Reset() override {
    Setting.clear();
    TBaseTool::Reset();
  }

  // Sets the base's in-use flag directly, so a test needs no MouseDown to get a busy tool.
  void SetInUse(bool value) { FToolInUse = value; }
  bool PopupArmed() const { return FToolPopupMenu; }

  TToolOptions Options = BaseOptions;
  std::optional<TCustomCursor> Cursor;
  bool StartsOperation = false;
  bool RefuseClose = false;
  bool ThrowOnActivated = false, ThrowOnDeactivated = false, ThrowOnMouseDown = false, ThrowOnMouseCursor = false,
       ThrowOnKeyboardUp = false;
  QString Setting;
  QStringList Calls;
  std::vector<TToolMouseEventData> Mouse;
  std::vector<TToolKeyboardEventData> Keys;

private:
  // The tool's name keeps keys apart in the shared section: Brush.Setting and Eraser.Setting.
  QString SettingKey() const { return ToolNameToString(Name()) + QStringLiteral(".Setting"); }
  // Appends before throwing, so a failed call is still listed. The message includes the arguments:
  // a failing MouseDown with id 3 gives "MouseDown 3 failed".
  void Record(const QString& call, bool raise = false) {
    Calls.append(call);
    if (raise)
      throw std::runtime_error(call.toStdString() + " failed");
  }
};


// A registry of a brush and an eraser that record their calls and a hand without facets.
struct TTestToolSet {
  // Must stay the first member: the initializers below use it, and members are initialized in
  // order of declaration.
  TToolServices Services;
  std::shared_ptr<TTestTool> Brush = std::make_shared<TTestTool>(TToolName::Brush, Services);
  std::shared_ptr<TTestTool> Eraser = std::make_shared<TTestTool>(TToolName::Eraser, Services);
  std::shared_ptr<TPlainTool> Hand = std::make_shared<TPlainTool>(TToolName::Hand, Services);
  // Brush comes last in the list, yet the startup tests expect it to be active after
  // initialization, so the active tool does not follow from list order.
  std::unique_ptr<TTools> Tools =
      std::make_unique<TTools>(Services.Messenger, std::vector<std::shared_ptr<ITool>>{Eraser, Hand, Brush});
};
