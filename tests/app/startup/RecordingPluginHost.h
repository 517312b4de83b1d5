/*
 * Each of the three recorded steps writes its line to Calls first, then throws if Failure names
 * it, and changes the interface only after that. A failed step is therefore still visible in the
 * log and leaves the interface as it was. Tests set Failure and read Calls directly.
 */
#pragma once
// A plug-in host for the task tests: records Initialize, RegisterPlugins and Release, hands
// out a real plug-in interface while initialised, and can be told to fail any of the three.

#include "core/base/Core.Exception.h"
#include "core/contracts/Velmira.Interfaces.PluginHost.h"
#include "document/Core.DocumentData.h"
#include "plugins/Core.Plugin.h"

#include <QStringList>

class TRecordingPluginHost : public IPluginHost {
public:
  enum class TFailure : uint8_t { None, Initialize, RegisterPlugins, Release };

  void Initialize() override {
    Calls << QStringLiteral("Initialize");
    Fail(TFailure::Initialize);
    // A repeated Initialize keeps the existing interface, so pointers already handed out stay
    // valid until Release.
    if (!FInterface)
      FInterface = std::make_unique<TPluginInterface>();
  }
  void Show() override {}
  void Release() override {
    Calls << QStringLiteral("Release");
    // Throwing before the reset means that GetInterface still returns the interface after a failed
    // Release.
    Fail(TFailure::Release);
    FInterface.reset();
  }
  // Null before the first successful Initialize and after a successful Release; the host keeps
  // ownership.
  TPluginInterface* GetInterface() override { return FInterface.get(); }
  std::shared_ptr<IPluginHostBlock> GetBlock(const std::type_info&) override { return nullptr; }
  void RegisterPlugins(const QString& cacheFileName, const std::vector<TPluginRegisterItem>& items) override {
    // One call gives one line: cache file "c" with an item "a" whose ExceptionOnError is true is
    // logged as "RegisterPlugins c a:true".
    QString call = QStringLiteral("RegisterPlugins ") + cacheFileName;
    for (const TPluginRegisterItem& item : items)
      call += QStringLiteral(" %1:%2").arg(item.FileName, item.ExceptionOnError ? u"true" : u"false");
    Calls << call;
    Fail(TFailure::RegisterPlugins);
  }
  bool IsSupported(const QByteArray&) override { return false; }
  bool SupportsFormat(TPluginHostFormatKind, const QString&) override { return false; }
  bool SupportsDocument(const QByteArray&, IDocument*) override { return false; }
  std::unique_ptr<TDocumentData> OpenDocument(const QString&) override { return nullptr; }
  std::unique_ptr<TDocumentData> ImportDocument(const QByteArray&) override { return nullptr; }
  bool SaveDocument(TDocumentData*, const QString&, TPluginHostSaveOptions) override { return false; }
  TPluginHostApplyResult ApplyFilter(TDocumentData*, const QByteArray&, TPluginHostApplyOptions) override { return {}; }
  void ShowAbout(const QByteArray&) override {}
  void SendSelector(const QByteArray&, int32_t) override {}
  void UpdateMenu(const QByteArray&) override {}

  // Stays in force until it is changed, so repeating the chosen step throws again.
  TFailure Failure = TFailure::None;
  QStringList Calls;

private:
  void Fail(TFailure step) const {
    if (Failure == step)
      throw EVelmiraError(QStringLiteral("the host would not cooperate"));
  }

  std::unique_ptr<TPluginInterface> FInterface;
};
