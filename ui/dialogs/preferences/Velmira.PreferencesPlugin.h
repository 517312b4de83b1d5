#pragma once
// The preferences pages that plug-ins register: one empty page per registered page item, on
// which the plug-in builds its controls through the dialog manager. The plug-in hears of the
// page's life through three selectors: opened, confirmed, closed.

#include "core/contracts/Velmira.Interfaces.PreferencesForm.h"
#include "core/contracts/Velmira.Interfaces.PreferencesPlugin.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.Controls.h"
#include "plugins/velmira_plugin.h"

#include <QPointer>
#include <QWidget>

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

class IPluginHost;
class IPluginHostSession;
class TPluginDlgMgrBlockFactory;
class TPluginRegistryItem;

// The selectors a page's plug-in receives.
inline constexpr int32_t PageSelectorOpen = PLUGIN_SELECTOR_PAGE_SETUP;
inline constexpr int32_t PageSelectorClose = PLUGIN_SELECTOR_PAGE_CLOSE;
inline constexpr int32_t PageSelectorApply = PLUGIN_SELECTOR_PAGE_APPLY;

// The host is reached when a page opens, not when the service is made: the host's blocks need
// this service first.
using TPluginHostResolver = std::function<std::shared_ptr<IPluginHost>()>;

class TPluginPreferencesFrame : public QWidget, public IPreferencesPluginFrame, public IPreferencesEntry {
  Q_OBJECT

public:
  // The item is the registry's, not owned; it outlives the window.
  TPluginPreferencesFrame(const TPluginRegistryItem& item, TPluginHostResolver host);
  // Releases what the page still holds.
  ~TPluginPreferencesFrame() override;

  QString GetTitle() override;
  QWidget* GetFrame() override { return this; }
  void Initialize(IPreferencesHost* host) override;
  void Arrange() override {}
  // Sends Apply (when apply) and Close, then releases the page's controls and its form; a fault
  // of the plug-in is raised after that.
  void Finalize(bool apply) override;

  intptr_t GetDlgMgrForm() override { return FDlgMgrForm; }
  QRect GetClientRect() override { return QRect(QPoint(0, 0), size()); }
  void AddControl(void* control) override;
  void ShowRestartHint() override;

  // Makes the control's widget a child of the page.
  void AddPluginControl(const std::shared_ptr<IPluginControl>& control);
  int ControlCount() const { return int(FPluginControls.size()); }

private:
  // The plug-in's fault, or null.
  std::exception_ptr Send(int32_t selector);
  void ReleaseControls();

  QByteArray FName;
  QString FTitle;
  TPluginHostResolver FResolveHost;
  std::shared_ptr<IPluginHost> FPluginHost;
  std::shared_ptr<TPluginDlgMgrBlockFactory> FDlgMgr;
  IPreferencesHost* FHost = nullptr;
  int32_t FDlgMgrForm = -1;
  std::map<int32_t, std::shared_ptr<IPluginControl>> FPluginControls;
};

// The page's form as the dialog manager sees it: new controls land on the page; everything
// else a form does means nothing here.
class TPreferencesPluginForm : public IPluginForm {
public:
  explicit TPreferencesPluginForm(TPluginPreferencesFrame* frame) : FPreferencesFrame(frame) {}

  QObject* AsObject() override { return nullptr; }
  void Release() override;
  bool ShowModal() override { return false; }
  void Hide() override {}
  void Center() override {}
  void SetTitle(const QString&) override {}
  void SetLocation(QPoint) override {}
  QPoint GetLocation() override { return {}; }
  void SetSize(QSize) override {}
  QSize GetSize() override { return {0, 0}; }
  void SetEnabled(bool) override {}
  bool GetEnabled() override { return false; }
  void SetPopupMenu(const std::shared_ptr<IPluginPopupMenu>&) override {}
  void SetKeyHandler(TPluginKeyHandler) override {}
  // On the main thread, from whichever thread the dialog manager calls.
  void AddControl(const std::shared_ptr<IPluginControl>& control) override;
  void SetColor(uint32_t) override {}
  uint32_t GetColor() override { return 0; }
  void SetExtendedMouseCapture(bool) override {}
  bool GetExtendedMouseCapture() override { return false; }
  void SetMouseDownHandler(TPluginMouseHandler) override {}
  void SetMouseMoveHandler(TPluginMouseHandler) override {}
  void SetMouseUpHandler(TPluginMouseHandler) override {}
  void SetCursor(TPluginCursor) override {}
  void SetOutsideCursor(TPluginCursor) override {}

private:
  std::mutex FLock;
  QPointer<TPluginPreferencesFrame> FPreferencesFrame;
};

class TPreferencesPlugin : public IPreferencesPlugin {
public:
  TPreferencesPlugin(std::shared_ptr<IPluginHostSession> pluginHostSession, TPluginHostResolver host);

  // One page per Dummy item whose MenuPath is exactly "PreferencesPage", by name.
  std::vector<std::shared_ptr<IPreferencesEntry>> CreateEntries(QObject* owner) override;
  void ReleaseEntries() override;
  std::shared_ptr<IPreferencesPluginFrame> GetFrame(const QByteArray& name) override;

private:
  std::shared_ptr<IPluginHostSession> FPluginHostSession;
  TPluginHostResolver FResolveHost;
  std::mutex FLock;
  std::map<QByteArray, std::shared_ptr<TPluginPreferencesFrame>> FFrames;
};

// Registers TPreferencesPlugin as the program's IPreferencesPlugin (a singleton).
void RegisterPreferencesPluginTypes();
