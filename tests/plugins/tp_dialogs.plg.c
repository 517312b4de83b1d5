/* A permanent plug-in that builds a dialog through the dialog manager when told to run: a
 * form with an OK, a Cancel and an Open button (which asks for a file through an open dialog),
 * a popup menu of three items and a speed button whose glyphs come from the library's own
 * resources, shown modally. It records whether each answer was the expected one, what Show
 * answered, and whether the user's handlers ran; the form and its controls are freed before it
 * returns. */
#include "plugins/velmira_plugin.h"
#include "tests/plugins/TestPlugin.DialogsScenario.h"
#include "tests/plugins/TestPlugin.FilterDialogScenario.h"

#include <stddef.h>
#include <stdlib.h>
#include <string.h>

/* The layout the plug-in was built against, checked where a plug-in author sees it. */
_Static_assert(sizeof(TPluginDlgMgrBlock) == 212, "the dialog manager's block is 212 bytes");
/* The version takes 4 bytes and the 8-byte pointers follow without padding: 4 + 26 * 8 = 212 for
   the whole block, and 4 + 2 * 8 = 20 for ButtonBlock, the third pointer. CountEntriesSet relies
   on this layout. */
_Static_assert(offsetof(TPluginDlgMgrBlock, ButtonBlock) == 20, "ButtonBlock at 20");
_Static_assert(offsetof(TPluginDlgMgrBlock, FormBlock) == 68, "FormBlock at 68");
_Static_assert(offsetof(TPluginDlgMgrBlock, PopupMenuBlock) == 132, "PopupMenuBlock at 132");
_Static_assert(offsetof(TPluginDlgMgrBlock, ListViewBlock) == 204, "ListViewBlock at 204");
/* The sub-blocks are laid out the same way, a 4-byte version and then the entries: Show is entry
   2, at 4 + 2 * 8 = 20, and SetPopupMenu is entry 15, at 4 + 15 * 8 = 124. */
_Static_assert(offsetof(TPluginDlgMgrFormBlock, Show) == 20, "Form.Show at 20");
_Static_assert(offsetof(TPluginDlgMgrFormBlock, SetPopupMenu) == 124, "Form.SetPopupMenu at 124");
_Static_assert(offsetof(TPluginDlgMgrButtonBlock, SetModalResult) == 20, "Button.SetModalResult at 20");
_Static_assert(offsetof(TPluginDlgMgrButtonBlock, GetWidth) == 44, "Button.GetWidth at 44");
_Static_assert(offsetof(TPluginDlgMgrPopupMenuBlock, AddMenuItem) == 20, "PopupMenu.AddMenuItem at 20");
_Static_assert(offsetof(TPluginDlgMgrPopupMenuBlock, GetMenuItemCount) == 36, "PopupMenu.GetMenuItemCount at 36");

/* The handlers get no context: they report to the run's scenario. */
static TDialogsScenario* Current;
/* Set by Run before the form is shown, because OpenClicked has no parameter through which it could
   receive the manager. */
static TPluginDlgMgrBlock* Manager;

static void Clicked(void) { ++Current->Clicks; }
/* The three items add 1, 2 and 4, so the sum tells which were picked as long as each is picked at
   most once: 5 means the first and the third. */
static void PickedFirst(void) { Current->Picks += 1; }
static void PickedSecond(void) { Current->Picks += 2; }
static void PickedThird(void) { Current->Picks += 4; }

/* The Open button: an open dialog of two file types, without a form; a chosen file is kept. */
static void OpenClicked(void) {
  TPluginDlgMgrOpenDialogBlock* dialogs = Manager->OpenDialogBlock;
  void* dialog = NULL;
  if (dialogs->New(&dialog, NULL, u"Open Picture") != PLUGIN_TRUE)
    return;
  dialogs->AddExt(dialog, u"Pictures", u"png");
  dialogs->AddExt(dialog, u"All files", u"*");
  if (dialogs->Show(dialog) == PLUGIN_TRUE) {
    const char16_t* path = dialogs->GetFileName(dialog);
    size_t i = 0;
    /* Keeps at most TP_DIALOGS_MAX_PATH - 1 units and leaves room for the terminator. A null path
       is stored as an empty text and still counts as an open. */
    for (; path && path[i] && i + 1 < TP_DIALOGS_MAX_PATH; ++i)
      Current->Opened[i] = path[i];
    Current->Opened[i] = 0;
    ++Current->Opens;
  }
  /* Reached whether or not a file was chosen. The name has been copied by now, so the scenario
     keeps no pointer into the dialog. */
  dialogs->Free(&dialog);
}

/* Every entry of every sub-block, by the sub-blocks' entry counts in block order. */
static int32_t CountEntriesSet(const TPluginDlgMgrBlock* dm) {
  /* One count for each pointer of the manager's block, in its order: index 2 is the button block
     with 15 entries, index 8 the form block with 32. The counts add up to 461, the number Run
     expects when no entry is null. */
  static const int32_t counts[26] = {11, 9, 15, 17, 11, 19, 17, 12, 32, 46, 24, 19, 7,
                                     8,  15, 25, 10, 15, 16, 8,  22, 12, 16, 16, 27, 32};
  const unsigned char* fields = (const unsigned char*)dm + sizeof(int32_t);
  int32_t set = 0;
  for (int i = 0; i < 26; ++i) {
    const unsigned char* sub = NULL;
    /* Copied with memcpy because the pointers start at offset 4 and so are not aligned to 8 bytes;
       reading them through a pointer type would be undefined. */
    memcpy(&sub, fields + sizeof(void*) * (size_t)i, sizeof sub);
    /* A null sub-block adds nothing, so its whole count is missing from the total. */
    for (int32_t e = 0; sub && e < counts[i]; ++e) {
      void* entry = NULL;
      memcpy(&entry, sub + sizeof(int32_t) + sizeof(void*) * (size_t)e, sizeof entry);
      set += entry != NULL;
    }
  }
  return set;
}

static void Check(int passed) {
  if (Current->Checks < TP_DIALOGS_MAX_CHECKS)
    Current->Passed[Current->Checks] = passed ? 1 : 0;
  ++Current->Checks;
}

/* Goes through the life of one dialog: create the form, fill it, show it, free everything. The
   return value says only whether the blocks were found; the outcome of the checks is in the
   scenario, by position. */
static int32_t Run(TPluginMainBlock* main) {
  TPluginDlgMgrBlock* dm = (TPluginDlgMgrBlock*)main->GetBlock(PLUGIN_BLOCK_DIALOG_MANAGER);
  Current = (TDialogsScenario*)main->GetBlock(TP_DIALOGS_SCENARIO_BLOCK);
  if (!dm || !Current)
    return -1;
  /* Must be set before Show, during which the click handlers use Manager and Current. */
  Manager = dm;
  TPluginDlgMgrFormBlock* forms = dm->FormBlock;
  TPluginDlgMgrButtonBlock* buttons = dm->ButtonBlock;
  TPluginDlgMgrPopupMenuBlock* menus = dm->PopupMenuBlock;
  void* form = NULL;
  void* second = NULL;
  void* ok = NULL;
  void* cancel = NULL;
  void* menu = NULL;
  void* open = NULL;
  Check(dm->BlockVersion == 1 && forms->BlockVersion == 1 && buttons->BlockVersion == 1 &&
        menus->BlockVersion == 1);
  Check(forms->New(&form, u"Dialogs") == PLUGIN_TRUE && form != NULL);
  /* While the first form exists a second one is refused, and its handle must stay null. */
  Check(forms->New(&second, u"Second") == PLUGIN_FALSE && second == NULL);
  Check(forms->SetWidth(form, 300) == PLUGIN_TRUE && forms->SetHeight(form, 120) == PLUGIN_TRUE);
  Check(buttons->New(&ok, form, u"OK") == PLUGIN_TRUE && ok != NULL);
  Check(buttons->SetModalResult(ok, PLUGIN_DM_MODAL_OK) == PLUGIN_TRUE);
  Check(buttons->SetClickHandler(ok, Clicked) == PLUGIN_TRUE);
  /* No width was set on this button, so this reads the default of 88. */
  Check(buttons->GetWidth(ok) == 88);
  Check(buttons->New(&cancel, form, u"Cancel") == PLUGIN_TRUE && cancel != NULL && cancel != ok);
  Check(buttons->SetModalResult(cancel, PLUGIN_DM_MODAL_CANCEL) == PLUGIN_TRUE);
  Check(buttons->SetLeft(cancel, 200) == PLUGIN_TRUE);
  Current->EntriesSet = CountEntriesSet(dm);
  /* Any null entry in any sub-block lowers the sum below 461. */
  Check(Current->EntriesSet == 461);
  Check(buttons->New(&open, form, u"Open...") == PLUGIN_TRUE && open != NULL);
  Check(buttons->SetLeft(open, 100) == PLUGIN_TRUE);
  Check(buttons->SetClickHandler(open, OpenClicked) == PLUGIN_TRUE);
  Check(menus->New(&menu, form) == PLUGIN_TRUE && menu != NULL);
  /* The menu calls take the address of the handle, and AddMenuItem answers the index of the new
     item, counted from 0. */
  Check(menus->AddMenuItem(&menu, u"First", PickedFirst) == 0);
  Check(menus->AddMenuItem(&menu, u"Second", PickedSecond) == 1);
  Check(menus->AddMenuItem(&menu, u"Third", PickedThird) == 2);
  Check(menus->GetMenuItemCount(&menu) == 3);
  Check(forms->SetPopupMenu(form, menu) == PLUGIN_TRUE);
  /* Glyphs come from this library's own resources, whatever Instance holds. */
  void* speed = NULL;
  TPluginDlgMgrSpeedButtonBlock* speeds = dm->SpeedButtonBlock;
  /* Asks for resource 2, the SVG square, which the host gets through PLGGetResource below. */
  Check(speeds->New(&speed, form, u"Grid") == PLUGIN_TRUE && speeds->LoadGlyphFromResEx(speed, 2, 0, 2) == PLUGIN_TRUE);
  /* The instance value 0x400000 does not matter, as the glyph still comes from this library. Id 99
     ends in the default case of PLGGetResource, which answers NULL, so loading must fail. */
  Check(speeds->LoadGlyphFromRes(speed, 0x400000u, 1) == PLUGIN_TRUE && speeds->LoadGlyphFromRes(speed, 0, 99) == 0);
  Check(speeds->Free(&speed) == PLUGIN_TRUE && speed == NULL);
  /* Garbage is refused, not followed. */
  Check(buttons->GetWidth((void*)(intptr_t)0x7FFF1234) == 0);
  Check(forms->Show(NULL) == PLUGIN_FALSE);
  /* Modal: the call returns once the dialog is closed, and the click and menu handlers run inside
     it. Its answer is stored rather than checked, since it depends on how the user closes the
     form. */
  Current->Shown = forms->Show(form);
  /* The menu and the buttons are freed before the form they were created on. Free takes the
     handle's address and sets it to null. */
  Check(menus->Free(&menu) == PLUGIN_TRUE && menu == NULL);
  Check(buttons->Free(&cancel) == PLUGIN_TRUE && buttons->Free(&ok) == PLUGIN_TRUE);
  Check(buttons->Free(&open) == PLUGIN_TRUE);
  Check(forms->Free(&form) == PLUGIN_TRUE && form == NULL);
  /* The handle is null after the first Free, so freeing it again must answer -1. */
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
/* The text carries a terminating zero that is not part of the resource, hence the "- 1" where its
   size is given. */
static const char SquareSvg[] =
    "\xEF\xBB\xBF<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">\n"
    "<rect width=\"16\" height=\"16\" fill=\"#0000ff\"/>\n</svg>\n";

VELMIRA_PLUGIN_EXPORT const void* PLGGetResource(uint32_t type, uint32_t id, const char* name, uint64_t* size) {
  if (type != PLUGIN_RESOURCE_RCDATA || !size)
    return NULL;
  /* A name takes precedence over the id. An unknown name becomes id 0, which has no case below and
     so yields NULL. */
  if (name)
    id = strcmp(name, "glyph") == 0 ? 1 : 0;
  switch (id) {
  case 1: *size = sizeof RedPng; return RedPng;
  case 2: *size = sizeof SquareSvg - 1; return SquareSvg;
  /* Hands out only the first 40 bytes of the picture, so its end is missing. */
  case 3: *size = 40; return RedPng;
  /* Claims 2^40 bytes for an array of a few dozen; the host must reject the size before it reads
     the data. */
  case 4: *size = (uint64_t)1 << 40; return RedPng;
  default: return NULL;
  }
}

/* ---- The filter "tp.dialogs.invert": a dialog with a slider, a check box and a preview that
 * inverts its buffer by the slider's amount; OK applies the same to the active layer. ---- */

static TFilterDialogScenario* Filter;
/* The block and the three control handles are static because RenderPreview and FilterChanged take
   no parameters. */
static TPluginDlgMgrBlock* FilterDm;
static void* FilterAmount;
static void* FilterInvert;
static void* FilterPreview;

/* The scenario is optional here: without it the filter still runs, and its checks are dropped. */
static void FilterCheck(int passed) {
  if (!Filter)
    return;
  if (Filter->Checks < TP_FILTER_DIALOG_MAX_CHECKS)
    Filter->Passed[Filter->Checks] = passed ? 1 : 0;
  ++Filter->Checks;
}

/* Each of B, G, R moves towards its inverse by amount / 255; alpha stays. */
static void InvertPixels(const uint8_t* in, uint8_t* out, int32_t count, int32_t bpp, int32_t amount) {
  for (int32_t i = 0; i < count; ++i, in += bpp, out += bpp) {
    /* With amount 255 a value of 200 becomes 200 + (255 - 400) = 55, its exact inverse; with 100
       it becomes 200 - 56 = 144, and with 0 it stays. The division rounds towards zero, so the
       result lies between the value and its inverse and fits a byte. Each byte is read before it
       is written, so in and out may be the same row. */
    for (int32_t c = 0; c < 3; ++c)
      out[c] = (uint8_t)(in[c] + (255 - 2 * in[c]) * amount / 255);
    /* Copies the fourth byte of 4-byte pixels; with 3 bytes per pixel the loop does not run. */
    for (int32_t c = 3; c < bpp; ++c)
      out[c] = in[c];
  }
}

/* A cleared check box counts as amount 0, which leaves the pixels as they are. The preview and the
   final result both use this value, so they agree. */
static int32_t FilterAmountNow(void) {
  if (FilterDm->CheckBoxBlock->GetChecked(FilterInvert) != PLUGIN_TRUE)
    return 0;
  return FilterDm->TrackBarEditBlock->GetPosition(FilterAmount);
}

/* The preview's changed handler: fills the preview surface from the buffer. */
static void RenderPreview(void) {
  TPluginDlgMgrPreviewPanelBlock* panels = FilterDm->PreviewPanelBlock;
  const int32_t width = panels->GetPreviewWidth(FilterPreview);
  const int32_t height = panels->GetPreviewHeight(FilterPreview);
  const int32_t amount = FilterAmountNow();
  for (int32_t y = 0; y < height; ++y) {
    const uint8_t* in = (const uint8_t*)panels->GetBufferScanLine(FilterPreview, y);
    uint8_t* out = (uint8_t*)panels->GetPreviewScanLine(FilterPreview, y);
    /* A line the panel does not provide is skipped, and the others are still drawn. */
    if (in && out)
      InvertPixels(in, out, width, 4, amount);
  }
  if (Filter)
    ++Filter->Renders;
}

/* Does not draw by itself: PreviewUpdate makes the panel call RenderPreview, which reads the
   controls again. */
static void FilterChanged(void) { FilterDm->PreviewPanelBlock->PreviewUpdate(FilterPreview); }

static int32_t ApplyToLayer(TPluginMainBlock* main, int32_t amount) {
  TPluginDocumentBlock* documents = (TPluginDocumentBlock*)main->GetBlock(PLUGIN_BLOCK_DOCUMENT);
  TPluginLayerBlock* layers = (TPluginLayerBlock*)main->GetBlock(PLUGIN_BLOCK_LAYER);
  TPluginDataAccessBlock* access = (TPluginDataAccessBlock*)main->GetBlock(PLUGIN_BLOCK_DATA_ACCESS);
  if (!documents || !layers || !access)
    return -1;
  pPluginDataObject data = access->GetLayerData(layers->GetActive(documents->GetActive()), 0);
  if (!data)
    return -1;
  const int32_t format = data->GetColorFormat(data);
  const int32_t bpp = data->GetBpp(data);
  const TPluginSize size = data->GetSize(data);
  /* InvertPixels works on single bytes with three colour channels first, so only the two 8-bit RGB
     formats are accepted. */
  if ((format != PLUGIN_FORMAT_RGB8 && format != PLUGIN_FORMAT_RGBA8) || size.Width <= 0)
    return -1;
  uint8_t* row = (uint8_t*)malloc((size_t)size.Width * (size_t)bpp);
  if (!row)
    return -1;
  int32_t result = 0;
  for (int32_t y = 0; y < size.Height && result == 0; ++y) {
    if (data->GetRow(data, y, row) != PLUGIN_OK)
      result = -1;
    InvertPixels(row, row, size.Width, bpp, amount);
    /* The first failure ends the loop. Rows already handed to SetRow are not restored, so a failed
       run can leave the layer partly changed. */
    if (result == 0 && data->SetRow(data, y, row) != PLUGIN_OK)
      result = -1;
  }
  free(row);
  return result;
}

static int32_t RunFilter(TPluginMainBlock* main) {
  FilterDm = (TPluginDlgMgrBlock*)main->GetBlock(PLUGIN_BLOCK_DIALOG_MANAGER);
  Filter = (TFilterDialogScenario*)main->GetBlock(TP_FILTER_DIALOG_SCENARIO_BLOCK);
  if (!FilterDm)
    return -1;
  /* -1 stands for "nothing applied" and remains if the dialog is cancelled or the layer cannot be
     changed. */
  if (Filter)
    Filter->Amount = -1;
  TPluginDlgMgrFormBlock* forms = FilterDm->FormBlock;
  TPluginDlgMgrButtonBlock* buttons = FilterDm->ButtonBlock;
  TPluginDlgMgrPreviewPanelBlock* panels = FilterDm->PreviewPanelBlock;
  void* form = NULL;
  void* ok = NULL;
  void* cancel = NULL;
  FilterCheck(forms->New(&form, u"Invert") == PLUGIN_TRUE);
  forms->SetWidth(form, 240);
  forms->SetHeight(form, 330);
  FilterCheck(FilterDm->TrackBarEditBlock->New(&FilterAmount, form, 0, 255) == PLUGIN_TRUE);
  FilterDm->TrackBarEditBlock->SetLeft(FilterAmount, 20);
  FilterDm->TrackBarEditBlock->SetTop(FilterAmount, 10);
  FilterDm->TrackBarEditBlock->SetWidth(FilterAmount, 200);
  FilterCheck(FilterDm->TrackBarEditBlock->SetPosition(FilterAmount, 255) == PLUGIN_TRUE);
  FilterCheck(FilterDm->CheckBoxBlock->New(&FilterInvert, form, u"Invert") == PLUGIN_TRUE);
  FilterDm->CheckBoxBlock->SetLeft(FilterInvert, 20);
  FilterDm->CheckBoxBlock->SetTop(FilterInvert, 40);
  FilterDm->CheckBoxBlock->SetChecked(FilterInvert, PLUGIN_TRUE);
  FilterCheck(panels->New(&FilterPreview, form) == PLUGIN_TRUE);
  panels->SetLeft(FilterPreview, 20);
  panels->SetTop(FilterPreview, 70);
  FilterCheck(panels->PreviewInit(FilterPreview, 0, NULL, NULL) == PLUGIN_TRUE);
  const int32_t height = panels->GetPreviewHeight(FilterPreview);
  FilterCheck(panels->GetPreviewWidth(FilterPreview) > 0 && height > 0);
  /* Lines run from 0 to height - 1, so line height is the first one outside and must give NULL. */
  FilterCheck(panels->GetBufferScanLine(FilterPreview, height) == NULL);
  FilterCheck(panels->GetBufferScanLine(FilterPreview, 0) != NULL);
  /* Comes after the slider and the check box are created, because RenderPreview reads both. */
  FilterCheck(panels->SetChangedHandler(FilterPreview, RenderPreview) == PLUGIN_TRUE);
  FilterCheck(panels->PreviewUpdate(FilterPreview) == PLUGIN_TRUE);
  /* The update must have called the handler exactly once, and before PreviewUpdate returned. */
  FilterCheck(Filter == NULL || Filter->Renders == 1);
  /* Connected only now, so setting the slider and the check box above cannot cause renders that
     would upset the count of 1. */
  FilterDm->TrackBarEditBlock->SetChangedHandler(FilterAmount, FilterChanged);
  FilterDm->CheckBoxBlock->SetClickHandler(FilterInvert, FilterChanged);
  FilterCheck(buttons->New(&ok, form, u"OK") == PLUGIN_TRUE);
  buttons->SetModalResult(ok, PLUGIN_DM_MODAL_OK);
  buttons->SetLeft(ok, 20);
  buttons->SetTop(ok, 290);
  FilterCheck(buttons->New(&cancel, form, u"Cancel") == PLUGIN_TRUE);
  buttons->SetModalResult(cancel, PLUGIN_DM_MODAL_CANCEL);
  buttons->SetLeft(cancel, 130);
  buttons->SetTop(cancel, 290);
  const TPluginBool shown = forms->Show(form);
  /* Read while the controls still exist; they are not used after the form is freed. */
  const int32_t amount = FilterAmountNow();
  /* Cancelling also returns -1, as does a failure in ApplyToLayer. */
  int32_t result = -1;
  if (shown == PLUGIN_TRUE) {
    result = ApplyToLayer(main, amount);
    if (Filter && result == 0)
      Filter->Amount = amount;
  }
  if (Filter)
    Filter->Shown = shown;
  FilterCheck(panels->Free(&FilterPreview) == PLUGIN_TRUE);
  forms->Free(&form);
  return result;
}

VELMIRA_PLUGIN_EXPORT int32_t PLGMain(const char* name, int32_t selector, TPluginMainBlock* main) {
  if (selector == PLUGIN_SELECTOR_REGISTER) {
    /* The permanent property is set before any name is registered, and each failure ends the
       registration with -1. */
    if (main->RegisterBlock->SetProperties(PLUGIN_PROPERTY_PERMANENT) != PLUGIN_OK)
      return -1;
    if (main->RegisterBlock->RegisterFilter("tp.dialogs.invert", u"Test", u"Invert Preview", 0xFF) != PLUGIN_OK)
      return -1;
    return main->RegisterBlock->RegisterDummy("tp.dialogs");
  }
  /* Both registered names arrive at this one entry point. Only the filter's name leads to
     RunFilter; any other name, or none, runs the dialog scenario. */
  if (selector == PLUGIN_SELECTOR_RUN && name && strcmp(name, "tp.dialogs.invert") == 0)
    return RunFilter(main);
  if (selector == PLUGIN_SELECTOR_RUN)
    return Run(main);
  return 0;
}
