#pragma once
// The factory shape most control sub-blocks share: the kind's record, filled once by the
// concrete factory, the form factory that makes the kind's controls (its Create method given as
// Make) and the string buffer through which text getters answer. The concrete factory files
// itself as the live one when built (its record complete) and takes itself out when destroyed.

#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.SubBlock.h"

template <class TRecord, class TControl, std::shared_ptr<TControl> (IPluginFormFactory::*Make)()>
class TPluginDlgMgrKindBlock : public TPluginDlgMgrSubBlock {
public:
  void* BlockPtr() override { return &FBlock; }

  // Raises without a form factory.
  std::shared_ptr<TControl> CreateControl() {
    if (!FFormFactory)
      throw EVelmiraError(QStringLiteral("No form factory is registered"));
    return ((*FFormFactory).*Make)();
  }
  // Raises without a string buffer.
  IPluginHostStringBuffer& StringBuffer() {
    if (!FStringBuffer)
      throw EVelmiraError(QStringLiteral("No string buffer is registered"));
    return *FStringBuffer;
  }

protected:
  TPluginDlgMgrKindBlock(TPluginDlgMgrSession& session, std::shared_ptr<IPluginFormFactory> formFactory,
                         std::shared_ptr<IPluginHostStringBuffer> stringBuffer)
      : TPluginDlgMgrSubBlock(session), FFormFactory(std::move(formFactory)), FStringBuffer(std::move(stringBuffer)) {}

  alignas(8) TRecord FBlock{};

private:
  std::shared_ptr<IPluginFormFactory> FFormFactory;
  std::shared_ptr<IPluginHostStringBuffer> FStringBuffer;
};
