#pragma once
// The dialog manager's image sub-block: pictures a plug-in loads, draws on and reads back.

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.SubBlock.h"

// The most points one polyline takes.
inline constexpr int32_t DlgMgrMaxPolylinePoints = 1000000;

class TPluginDlgMgrImageBlockFactory : public TPluginDlgMgrSubBlock {
public:
  // Without a form factory New fails.
  TPluginDlgMgrImageBlockFactory(TPluginDlgMgrSession& session, std::shared_ptr<IPluginFormFactory> formFactory);
  ~TPluginDlgMgrImageBlockFactory() override;
  void* BlockPtr() override { return &FBlock; }

  std::shared_ptr<IPluginImage> CreateControl();

private:
  alignas(8) TPluginDlgMgrImageBlock FBlock{};
  std::shared_ptr<IPluginFormFactory> FFormFactory;
};
