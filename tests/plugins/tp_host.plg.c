/* A permanent library (transient when built with TP_HOST_TRANSIENT) that exercises the host, language and file open/save blocks: it
 * registers a filter with an about box, a reader and a writer of "png,jpg" files and a
 * dummy that receives the host's notifications. Every call records its selector and, for
 * the run selectors, what the blocks answer. */
#define _GNU_SOURCE
#include "tests/plugins/TestPlugin.HostScenario.h"

#include <fenv.h>
#include <string.h>

#if defined(__x86_64__)
#include <xmmintrin.h>
#endif

/* These checks stop the build when a block's layout shifts. 142 is not a multiple of eight, so
   with 64-bit pointers inside, the block must be packed. */
_Static_assert(sizeof(TPluginHostBlock) == 142, "host block");
_Static_assert(sizeof(TPluginLanguageBlock) == 32, "language block");
_Static_assert(sizeof(TPluginFileOpenSaveBlock) == 20, "file open/save block");

/* The target must hold TP_HOST_TEXT units. Longer text is cut to leave room for the terminator,
   and NULL gives an empty string. */
static void CopyText(char16_t* to, const char16_t* from) {
  size_t i = 0;
  if (from)
    for (; from[i] && i + 1 < TP_HOST_TEXT; ++i)
      to[i] = from[i];
  to[i] = 0;
}

static int32_t Register(TPluginMainBlock* main) {
  TPluginRegisterBlock* reg = main->RegisterBlock;
#ifndef TP_HOST_TRANSIENT
  reg->SetProperties(PLUGIN_PROPERTY_PERMANENT);
#endif
  reg->RegisterFilter("tph.filter", u"Test", u"Host filter", 0x1FF);
  reg->RegisterAbout("tph.filter", u"About the host filter");
  reg->RegisterFileLoader("tph.reader", u"Test picture", u"png,jpg");
  reg->RegisterFileSaver("tph.writer", u"Test picture", u"png", 0x01 /* pixel layers only */);
  reg->RegisterDummy("tph.permanent");
  /* These notifications arrive in PLGMain like other calls, which records their selector and goes
     no further. */
  reg->RegisterToSelector("tph.permanent", PLUGIN_SELECTOR_HOST_START);
  reg->RegisterToSelector("tph.permanent", PLUGIN_SELECTOR_HOST_SHOW);
  reg->RegisterToSelector("tph.permanent", PLUGIN_SELECTOR_HOST_QUIT);
  return PLUGIN_OK;
}

static void Run(TPluginMainBlock* main, THostScenario* s) {
  TPluginHostBlock* host = (TPluginHostBlock*)main->GetBlock(PLUGIN_BLOCK_HOST);
  TPluginLanguageBlock* language = (TPluginLanguageBlock*)main->GetBlock(PLUGIN_BLOCK_LANGUAGE);
  TPluginFileOpenSaveBlock* file = (TPluginFileOpenSaveBlock*)main->GetBlock(PLUGIN_BLOCK_FILE_OPEN_SAVE);
  uint8_t data[8192];
#if defined(__x86_64__)
  /* The floating-point state is read before anything here can change it, so it is the state in
     which the host made the call. */
  __asm__ volatile("fnstcw %0" : "=m"(s->SeenControlWord));
  s->SeenMXCSR = _mm_getcsr();
#endif
  /* Rounding and the divide-by-zero trap are changed and not put back, so the rest of the run and
     the return to the host happen with them. */
  if (s->Tamper) {
    fesetround(FE_UPWARD);
    feenableexcept(FE_DIVBYZERO);
  }
  s->HostBlockInMain = host != NULL && main->HostBlock == host;
  if (host) {
    s->HostBlockVersion = host->BlockVersion;
    /* GetID, GetVersion and GetHandle are read as plain fields here, not called, unlike the other
       Get members. */
    memcpy(s->HostId, host->GetID, 2);
    s->HostVersion = host->GetVersion;
    s->HostHandle = host->GetHandle;
    s->MaxDocumentSize = host->GetMaxDocumentSize();
    CopyText(s->FullName, host->GetFullName());
    /* The name is set before it is read, so FilterName shows the host's answer after the change. */
    if (s->NewFilterName)
      host->SetFilterName(s->NewFilterName);
    CopyText(s->FilterName, host->GetFilterName());
    if (s->DataSize > 0 && s->DataSize <= sizeof(data)) {
      memset(data, s->DataFill, s->DataSize);
      s->SetDataResult = host->SetFilterData(data, s->DataSize);
      /* Clearing the buffer between the two calls means that the pattern can come back only from
         GetFilterData. */
      memset(data, 0, s->DataSize);
      s->GetDataResult = host->GetFilterData(data, s->DataSize);
      memcpy(s->DataBack, data, s->DataSize < 16 ? s->DataSize : 16);
    }
  }
  if (language) {
    s->LanguageVersion = language->BlockVersion;
    s->LanguageCurrentID = language->CurrentID;
    s->NullTranslated = language->Translate(NULL) == NULL;
    if (s->TranslateText)
      CopyText(s->Translated, language->Translate(s->TranslateText));
  }
  if (file)
    CopyText(s->FileName, file->GetFileName());
}

VELMIRA_PLUGIN_EXPORT int32_t PLGMain(const char* Name, int32_t Selector, TPluginMainBlock* MainBlock) {
  /* The scenario may be absent, so registration is handled before the pointer is tested, and later
     calls without it do nothing. */
  THostScenario* s = (THostScenario*)MainBlock->GetBlock(TP_HOST_SCENARIO_BLOCK);
  (void)Name;
  if (Selector == PLUGIN_SELECTOR_REGISTER)
    return Register(MainBlock);
  if (!s)
    return PLUGIN_OK;
  /* Once the list is full, further selectors are not recorded, but the call itself still goes on. */
  if (s->SelectorCount < TP_HOST_MAX_SELECTORS)
    s->Selectors[s->SelectorCount++] = Selector;
  if (Selector != PLUGIN_SELECTOR_RUN && Selector != PLUGIN_SELECTOR_RUN_SILENT)
    return PLUGIN_OK;
  if (!s->NoOp)
    Run(MainBlock, s);
  return s->ReturnValue;
}
