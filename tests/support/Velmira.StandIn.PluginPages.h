#pragma once
// Stand-ins of what the plug-in blocks need of the window layer, which their suite cannot link:
// the plug-in about box, and the dialog manager's block (id 9999), whose New entries make
// numbered controls (the kinds the real block does not make yet). Each records what it was asked.

#include "core/contracts/Velmira.Interfaces.PluginAboutForm.h"
#include "plugins/velmira_plugin.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <vector>

class TStandInPluginAboutForm : public IPluginAboutForm {
public:
  void Show(const QString& title, const QString& secondLine, const QString& comment) override {
    std::lock_guard lock(FLock);
    Shown.push_back({title, secondLine, comment});
  }
  std::mutex FLock;
  std::vector<QStringList> Shown;
};

// The dialog manager's block: New makes control n + 1 (as a handle) of the kind on the parent
// form and records (kind, parent, caption); a kind listed in Refused makes none.
class TStandInDialogManager {
public:
  struct TMade {
    int32_t Kind;
    void* Parent;
    QString Caption;
    bool HasCaption;
  };

  TStandInDialogManager() {
    Instance() = this;
    FLabel.New = &NewLabel;
    FCheckBox.New = &NewCheckBox;
    FComboBox.New = &NewComboBox;
    FEdit.New = &NewEdit;
    FBevel.New = &NewBevel;
    FButton.New = &NewButton;
    FBlock.BlockVersion = 1;
    FLabel.BlockVersion = FEdit.BlockVersion = FBevel.BlockVersion = 1;
    FBlock.LabelBlock = &FLabel;
    FCheckBox.BlockVersion = 1;
    FBlock.CheckBoxBlock = &FCheckBox;
    FComboBox.BlockVersion = 1;
    FBlock.ComboBoxBlock = &FComboBox;
    FBlock.EditBlock = &FEdit;
    FBlock.BevelBlock = &FBevel;
    FBlock.ButtonBlock = &FButton;
  }
  ~TStandInDialogManager() { Instance() = nullptr; }

  TPluginDlgMgrBlock* Block() { return &FBlock; }

  std::vector<TMade> Made;
  std::vector<int32_t> Refused;

private:
  static TStandInDialogManager*& Instance() {
    static TStandInDialogManager* manager = nullptr;
    return manager;
  }
  static TPluginBool Make(int32_t kind, void** control, void* parent, const char16_t* caption, bool hasCaption) {
    TStandInDialogManager& self = *Instance();
    for (int32_t refused : self.Refused)
      if (refused == kind)
        return PLUGIN_FALSE;
    self.Made.push_back({kind, parent, caption ? QString::fromUtf16(caption) : QString(), hasCaption});
    *control = reinterpret_cast<void*>(intptr_t(self.Made.size()));
    return PLUGIN_TRUE;
  }
  static TPluginBool NewLabel(void** c, void* p, const char16_t* t) { return Make(0, c, p, t, true); }
  static TPluginBool NewCheckBox(void** c, void* p, const char16_t* t) { return Make(1, c, p, t, true); }
  static TPluginBool NewComboBox(void** c, void* p) { return Make(2, c, p, nullptr, false); }
  static TPluginBool NewEdit(void** c, void* p, const char16_t* t) { return Make(3, c, p, t, true); }
  static TPluginBool NewBevel(void** c, void* p) { return Make(4, c, p, nullptr, false); }
  static TPluginBool NewButton(void** c, void* p, const char16_t* t) { return Make(5, c, p, t, true); }

  TPluginDlgMgrLabelBlock FLabel{};
  TPluginDlgMgrCheckBoxBlock FCheckBox{};
  TPluginDlgMgrEditBlock FEdit{};
  TPluginDlgMgrButtonBlock FButton{};
  TPluginDlgMgrComboBoxBlock FComboBox{};
  TPluginDlgMgrBevelBlock FBevel{};
  TPluginDlgMgrBlock FBlock{};
};
