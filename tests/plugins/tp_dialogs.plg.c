/* A permanent plug-in that builds a dialog through the dialog manager when told to run: a
 * form with an OK and a Cancel button, a popup menu of three items and a speed button whose
 * glyphs come from the library's own resources, shown modally. It records whether each answer
 * was the expected one, what Show answered, and whether the user's handlers ran; the form and
 * its controls are freed before it returns. */
#include "plugins/velmira_plugin.h"
#include "tests/plugins/TestPlugin.DialogsScenario.h"

#include <stddef.h>
#include <string.h>

/* The layout the plug-in was built against, checked where a plug-in author sees it. */
_Static_assert(sizeof(TPluginDlgMgrBlock) == 212, "the dialog manager's block is 212 bytes");
_Static_assert(offsetof(TPluginDlgMgrBlock, ButtonBlock) == 20, "ButtonBlock at 20");
_Static_assert(offsetof(TPluginDlgMgrBlock, FormBlock) == 68, "FormBlock at 68");
_Static_assert(offsetof(TPluginDlgMgrBlock, PopupMenuBlock) == 132, "PopupMenuBlock at 132");
_Static_assert(offsetof(TPluginDlgMgrBlock, ListViewBlock) == 204, "ListViewBlock at 204");
_Static_assert(offsetof(TPluginDlgMgrFormBlock, Show) == 20, "Form.Show at 20");
_Static_assert(offsetof(TPluginDlgMgrFormBlock, SetPopupMenu) == 124, "Form.SetPopupMenu at 124");
_Static_assert(offsetof(TPluginDlgMgrButtonBlock, SetModalResult) == 20, "Button.SetModalResult at 20");
_Static_assert(offsetof(TPluginDlgMgrButtonBlock, GetWidth) == 44, "Button.GetWidth at 44");
_Static_assert(offsetof(TPluginDlgMgrPopupMenuBlock, AddMenuItem) == 20, "PopupMenu.AddMenuItem at 20");
_Static_assert(offsetof(TPluginDlgMgrPopupMenuBlock, GetMenuItemCount) == 36, "PopupMenu.GetMenuItemCount at 36");

/* The handlers get no context: they report to the run's scenario. */
static TDialogsScenario* Current;

static void Clicked(void) { ++Current->Clicks; }
static void PickedFirst(void) { Current->Picks += 1; }
static void PickedSecond(void) { Current->Picks += 2; }
static void PickedThird(void) { Current->Picks += 4; }

static void Check(int passed) {
  if (Current->Checks < TP_DIALOGS_MAX_CHECKS)
    Current->Passed[Current->Checks] = passed ? 1 : 0;
  ++Current->Checks;
}

static int32_t Run(TPluginMainBlock* main) {
  TPluginDlgMgrBlock* dm = (TPluginDlgMgrBlock*)main->GetBlock(PLUGIN_BLOCK_DIALOG_MANAGER);
  Current = (TDialogsScenario*)main->GetBlock(TP_DIALOGS_SCENARIO_BLOCK);
  if (!dm || !Current)
    return -1;
  TPluginDlgMgrFormBlock* forms = dm->FormBlock;
  TPluginDlgMgrButtonBlock* buttons = dm->ButtonBlock;
  TPluginDlgMgrPopupMenuBlock* menus = dm->PopupMenuBlock;
  void* form = NULL;
  void* second = NULL;
  void* ok = NULL;
  void* cancel = NULL;
  void* menu = NULL;
  Check(dm->BlockVersion == 1 && forms->BlockVersion == 1 && buttons->BlockVersion == 1 &&
        menus->BlockVersion == 1);
  Check(forms->New(&form, u"Dialogs") == PLUGIN_TRUE && form != NULL);
  Check(forms->New(&second, u"Second") == PLUGIN_FALSE && second == NULL);
  Check(forms->SetWidth(form, 300) == PLUGIN_TRUE && forms->SetHeight(form, 120) == PLUGIN_TRUE);
  Check(buttons->New(&ok, form, u"OK") == PLUGIN_TRUE && ok != NULL);
  Check(buttons->SetModalResult(ok, PLUGIN_DM_MODAL_OK) == PLUGIN_TRUE);
  Check(buttons->SetClickHandler(ok, Clicked) == PLUGIN_TRUE);
  Check(buttons->GetWidth(ok) == 88);
  Check(buttons->New(&cancel, form, u"Cancel") == PLUGIN_TRUE && cancel != NULL && cancel != ok);
  Check(buttons->SetModalResult(cancel, PLUGIN_DM_MODAL_CANCEL) == PLUGIN_TRUE);
  Check(buttons->SetLeft(cancel, 200) == PLUGIN_TRUE);
  Check(menus->New(&menu, form) == PLUGIN_TRUE && menu != NULL);
  Check(menus->AddMenuItem(&menu, u"First", PickedFirst) == 0);
  Check(menus->AddMenuItem(&menu, u"Second", PickedSecond) == 1);
  Check(menus->AddMenuItem(&menu, u"Third", PickedThird) == 2);
  Check(menus->GetMenuItemCount(&menu) == 3);
  Check(forms->SetPopupMenu(form, menu) == PLUGIN_TRUE);
  /* Glyphs come from this library's own resources, whatever Instance holds. */
  void* speed = NULL;
  TPluginDlgMgrSpeedButtonBlock* speeds = dm->SpeedButtonBlock;
  Check(speeds->New(&speed, form, u"Grid") == PLUGIN_TRUE && speeds->LoadGlyphFromResEx(speed, 2, 0, 2) == PLUGIN_TRUE);
  Check(speeds->LoadGlyphFromRes(speed, 0x400000u, 1) == PLUGIN_TRUE && speeds->LoadGlyphFromRes(speed, 0, 99) == 0);
  Check(speeds->Free(&speed) == PLUGIN_TRUE && speed == NULL);
  /* Garbage is refused, not followed. */
  Check(buttons->GetWidth((void*)(intptr_t)0x7FFF1234) == 0);
  Check(forms->Show(NULL) == PLUGIN_FALSE);
  Current->Shown = forms->Show(form);
  Check(menus->Free(&menu) == PLUGIN_TRUE && menu == NULL);
  Check(buttons->Free(&cancel) == PLUGIN_TRUE && buttons->Free(&ok) == PLUGIN_TRUE);
  Check(forms->Free(&form) == PLUGIN_TRUE && form == NULL);
  Check(forms->Free(&form) == -1);
  return 0;
}

/* Resources: 1 a red 4 x 3 PNG, 2 an SVG square as UTF-8 text with a byte-order mark, 3 a
 * damaged PNG (cut short), 4 claims more bytes than any host takes; "glyph" names resource 1. */
static const unsigned char RedPng[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00,
    0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x03, 0x08, 0x02, 0x00, 0x00, 0x00, 0x3B, 0x96, 0x39, 0x91, 0x00,
    0x00, 0x00, 0x10, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0x00, 0x47, 0x0C, 0x38,
    0x39, 0x00, 0xF5, 0x31, 0x0B, 0xF5, 0x35, 0x7B, 0xFB, 0x82, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E,
    0x44, 0xAE, 0x42, 0x60, 0x82};
static const char SquareSvg[] =
    "\xEF\xBB\xBF<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">\n"
    "<rect width=\"16\" height=\"16\" fill=\"#0000ff\"/>\n</svg>\n";

VELMIRA_PLUGIN_EXPORT const void* PLGGetResource(uint32_t type, uint32_t id, const char* name, uint64_t* size) {
  if (type != PLUGIN_RESOURCE_RCDATA || !size)
    return NULL;
  if (name)
    id = strcmp(name, "glyph") == 0 ? 1 : 0;
  switch (id) {
  case 1: *size = sizeof RedPng; return RedPng;
  case 2: *size = sizeof SquareSvg - 1; return SquareSvg;
  case 3: *size = 40; return RedPng;
  case 4: *size = (uint64_t)1 << 40; return RedPng;
  default: return NULL;
  }
}

VELMIRA_PLUGIN_EXPORT int32_t PLGMain(const char* name, int32_t selector, TPluginMainBlock* main) {
  (void)name;
  if (selector == PLUGIN_SELECTOR_REGISTER) {
    if (main->RegisterBlock->SetProperties(PLUGIN_PROPERTY_PERMANENT) != PLUGIN_OK)
      return -1;
    return main->RegisterBlock->RegisterDummy("tp.dialogs");
  }
  if (selector == PLUGIN_SELECTOR_RUN)
    return Run(main);
  return 0;
}
