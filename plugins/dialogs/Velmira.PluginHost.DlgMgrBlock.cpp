/*
 * Builds the record of block 9999, a version followed by one pointer per kind of control. The
 * constructor makes one sub-block for each kind, all on the same session, and Fill then writes the
 * addresses of their records into the pointer fields. Initialize hands the host session on and
 * writes the table again, while Clear empties the session and leaves the sub-blocks standing. The
 * sub-blocks have to exist before Fill runs, and the controls have to be gone before the
 * sub-blocks are destroyed.
 */
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.h"

#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.ButtonSubBlock.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.CheckboxSubBlock.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.ComboboxSubBlock.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.FormSubBlock.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.MiscSubBlock.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.PopupMenuSubBlock.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.PreviewPanelSubBlock.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.RadiobuttonSubBlock.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.SpinEditSubBlock.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.TrackbarSubBlock.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.AngleEditSubBlock.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.ColorPanelSubBlock.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.FileDialogSubBlock.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.ImageSubBlock.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.ListViewSubBlock.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.ZoomablePreviewPanelSubBlock.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.BevelSubBlock.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.EditSubBlock.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.LabelSubBlock.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.MemoSubBlock.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.PanelSubBlock.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.RadioGroupSubBlock.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.SpeedButtonSubBlock.h"

#include <cstring>

// The session is made in the initializer list because the body hands a reference to it to every
// sub-block. It lives on the heap behind FSession, so its address stays the same for as long as
// this object lives.
TPluginDlgMgrBlockFactory::TPluginDlgMgrBlockFactory(std::shared_ptr<IDialogs> dialogs,
                                                     std::shared_ptr<IPluginHostStringBuffer> stringBuffer,
                                                     std::vector<std::shared_ptr<IPluginFormFactory>> formFactories)
    : FSession(std::make_unique<TPluginDlgMgrSession>()) {
  // With several form factories the last in the list is used. An empty list gives null, yet all
  // sub-blocks are still made, so the table has no gaps and only the making of controls fails. The
  // choice is made once, here.
  const std::shared_ptr<IPluginFormFactory> formFactory = formFactories.empty() ? nullptr : formFactories.back();
  TPluginDlgMgrSession& session = *FSession;
  // Misc is the one sub-block that gets the dialogs service, so the pointer can be moved; the
  // parameter is empty afterwards. The form factory is copied, as the later sub-blocks need it
  // too. The order of these assignments does not affect the table, which Fill writes by id.
  FSubBlocks[TDlgMgrSubBlockId::Misc] =
      std::make_unique<TPluginDlgMgrMiscBlockFactory>(session, std::move(dialogs), formFactory);
  FSubBlocks[TDlgMgrSubBlockId::Form] = std::make_unique<TPluginDlgMgrFormBlockFactory>(session, formFactory);
  FSubBlocks[TDlgMgrSubBlockId::PopupMenu] = std::make_unique<TPluginDlgMgrPopupMenuBlockFactory>(session, formFactory);
  // The string buffer goes to kinds such as this one, whose GetCaption returns a text that has to
  // outlive the call.
  FSubBlocks[TDlgMgrSubBlockId::Button] = std::make_unique<TPluginDlgMgrButtonBlockFactory>(session, formFactory, stringBuffer);
  FSubBlocks[TDlgMgrSubBlockId::AngleEdit] = std::make_unique<TPluginDlgMgrAngleEditBlockFactory>(session, formFactory);
  FSubBlocks[TDlgMgrSubBlockId::ColorPanel] = std::make_unique<TPluginDlgMgrColorPanelBlockFactory>(session, formFactory);
  FSubBlocks[TDlgMgrSubBlockId::OpenDialog] =
      std::make_unique<TPluginDlgMgrOpenDialogBlockFactory>(session, formFactory, stringBuffer);
  FSubBlocks[TDlgMgrSubBlockId::SaveDialog] =
      std::make_unique<TPluginDlgMgrSaveDialogBlockFactory>(session, formFactory, stringBuffer);
  FSubBlocks[TDlgMgrSubBlockId::Image] = std::make_unique<TPluginDlgMgrImageBlockFactory>(session, formFactory);
  FSubBlocks[TDlgMgrSubBlockId::ListView] = std::make_unique<TPluginDlgMgrListViewBlockFactory>(session, formFactory);
  FSubBlocks[TDlgMgrSubBlockId::PreviewPanel] =
      std::make_unique<TPluginDlgMgrPreviewPanelBlockFactory>(session, formFactory);
  FSubBlocks[TDlgMgrSubBlockId::ZoomablePreviewPanel] =
      std::make_unique<TPluginDlgMgrZoomablePreviewPanelBlockFactory>(session, formFactory);
  FSubBlocks[TDlgMgrSubBlockId::Combobox] =
      std::make_unique<TPluginDlgMgrComboboxBlockFactory>(session, formFactory, stringBuffer);
  FSubBlocks[TDlgMgrSubBlockId::Checkbox] =
      std::make_unique<TPluginDlgMgrCheckboxBlockFactory>(session, formFactory, stringBuffer);
  FSubBlocks[TDlgMgrSubBlockId::RadioButton] = std::make_unique<TPluginDlgMgrRadiobuttonBlockFactory>(session, formFactory);
  FSubBlocks[TDlgMgrSubBlockId::TrackBar] = std::make_unique<TPluginDlgMgrTrackbarBlockFactory>(session, formFactory);
  FSubBlocks[TDlgMgrSubBlockId::TrackBarEdit] =
      std::make_unique<TPluginDlgMgrTrackbarEditBlockFactory>(session, formFactory);
  FSubBlocks[TDlgMgrSubBlockId::SpinEdit] = std::make_unique<TPluginDlgMgrSpinEditBlockFactory>(session, formFactory);
  FSubBlocks[TDlgMgrSubBlockId::FloatSpinEdit] =
      std::make_unique<TPluginDlgMgrFloatSpinEditBlockFactory>(session, formFactory);
  FSubBlocks[TDlgMgrSubBlockId::Bevel] = std::make_unique<TPluginDlgMgrBevelBlockFactory>(session, formFactory);
  FSubBlocks[TDlgMgrSubBlockId::Panel] = std::make_unique<TPluginDlgMgrPanelBlockFactory>(session, formFactory);
  FSubBlocks[TDlgMgrSubBlockId::RadioGroup] = std::make_unique<TPluginDlgMgrRadioGroupBlockFactory>(session, formFactory);
  FSubBlocks[TDlgMgrSubBlockId::SpeedButton] =
      std::make_unique<TPluginDlgMgrSpeedButtonBlockFactory>(session, formFactory, stringBuffer);
  FSubBlocks[TDlgMgrSubBlockId::Labl] = std::make_unique<TPluginDlgMgrLabelBlockFactory>(session, formFactory, stringBuffer);
  FSubBlocks[TDlgMgrSubBlockId::Edit] = std::make_unique<TPluginDlgMgrEditBlockFactory>(session, formFactory, stringBuffer);
  FSubBlocks[TDlgMgrSubBlockId::Memo] = std::make_unique<TPluginDlgMgrMemoBlockFactory>(session, formFactory, stringBuffer);
  // Runs after the last assignment, since Fill looks up every id and a missing one would throw.
  Fill();
}

TPluginDlgMgrBlockFactory::~TPluginDlgMgrBlockFactory() {
  // The controls go before the sub-blocks whose entries made them.
  FSession->Clear();
  // FSession is declared before FSubBlocks and so is destroyed after it: the session reference
  // given to the sub-blocks stays valid through their destructors.
  FSubBlocks.clear();
}

// Treats the record as a version and an array of pointers, so the ordinals of TDlgMgrSubBlockId
// must follow the field order of TPluginDlgMgrBlock. The record is packed, which puts pointer i at
// byte 4 + 8 * i: ordinal 2 lands at 20, ButtonBlock, and ordinal 25 at 204, ListViewBlock, ending
// at the record's size of 212.
void TPluginDlgMgrBlockFactory::Fill() {
  FBlock.BlockVersion = 1;
  auto* fields = reinterpret_cast<unsigned char*>(&FBlock) + sizeof(FBlock.BlockVersion);
  // The count has to equal the number of pointer fields, 26: a smaller one would leave the last
  // fields null.
  for (int32_t i = 0; i < DlgMgrSubBlockCount; ++i) {
    void* block = FSubBlocks.at(TDlgMgrSubBlockId(i))->BlockPtr();
    // Copies the 8 bytes of the pointer, not the sub-block's record. The fields lie 4 bytes off an
    // 8-byte boundary, so memcpy is used instead of a store through a void** that would be
    // misaligned.
    std::memcpy(fields + sizeof(void*) * std::size_t(i), &block, sizeof(block));
  }
}

// Writing the table again restores the version and all pointers, whatever was written into the
// record since the last time; plug-ins reach it through a plain pointer.
void TPluginDlgMgrBlockFactory::Initialize(const std::shared_ptr<IPluginHostSession>& session) {
  FSession->Initialize(session);
  Fill();
}

// The pointer table is left as it is, so addresses a plug-in took from it still lead to the same
// sub-block records.
void TPluginDlgMgrBlockFactory::Clear() { FSession->Clear(); }
