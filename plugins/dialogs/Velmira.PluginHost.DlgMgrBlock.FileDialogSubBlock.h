#pragma once
// The dialog manager's open-dialog and save-dialog sub-blocks: the same eight entries over the
// two kinds of file dialog. A file dialog needs no form.

#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.SubBlock.h"

// A text of the plug-in's for the filter: "|" would split its pairs, so it and NUL go.
QString DlgMgrFilterText(const char16_t* text);

class TPluginDlgMgrOpenDialogBlockFactory : public TPluginDlgMgrSubBlock {
public:
  TPluginDlgMgrOpenDialogBlockFactory(TPluginDlgMgrSession& session, std::shared_ptr<IPluginFormFactory> formFactory,
                                      std::shared_ptr<IPluginHostStringBuffer> stringBuffer);
  ~TPluginDlgMgrOpenDialogBlockFactory() override;
  void* BlockPtr() override { return &FBlock; }

  std::shared_ptr<IPluginOpenDialog> CreateControl();
  IPluginHostStringBuffer& Strings() { return *FStringBuffer; }

private:
  alignas(8) TPluginDlgMgrOpenDialogBlock FBlock{};
  std::shared_ptr<IPluginFormFactory> FFormFactory;
  std::shared_ptr<IPluginHostStringBuffer> FStringBuffer;
};

class TPluginDlgMgrSaveDialogBlockFactory : public TPluginDlgMgrSubBlock {
public:
  TPluginDlgMgrSaveDialogBlockFactory(TPluginDlgMgrSession& session, std::shared_ptr<IPluginFormFactory> formFactory,
                                      std::shared_ptr<IPluginHostStringBuffer> stringBuffer);
  ~TPluginDlgMgrSaveDialogBlockFactory() override;
  void* BlockPtr() override { return &FBlock; }

  std::shared_ptr<IPluginSaveDialog> CreateControl();
  IPluginHostStringBuffer& Strings() { return *FStringBuffer; }

private:
  alignas(8) TPluginDlgMgrSaveDialogBlock FBlock{};
  std::shared_ptr<IPluginFormFactory> FFormFactory;
  std::shared_ptr<IPluginHostStringBuffer> FStringBuffer;
};
