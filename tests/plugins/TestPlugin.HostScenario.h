/* What a test asks of tp_host.plg, passed as a block under TP_HOST_SCENARIO_BLOCK; the
 * plug-in writes back what the host's blocks answered. C and C++. */
#ifndef TESTPLUGIN_HOSTSCENARIO_H
#define TESTPLUGIN_HOSTSCENARIO_H

#include "plugins/velmira_plugin.h"

#define TP_HOST_SCENARIO_BLOCK 6001
#define TP_HOST_MAX_SELECTORS 32
#define TP_HOST_TEXT 96

typedef struct THostScenario {
  /* asked */
  int32_t ReturnValue;   /* PLGMain's answer to the run selectors 2 and 3 */
  int32_t Tamper;        /* round upward and unmask division by zero while running */
  int32_t NoOp;          /* answer the run selectors at once, touching nothing */
  uint32_t DataSize;     /* bytes of filter data to store and read back, 0 for none */
  uint8_t DataFill;      /* the value of every stored byte */
  const char16_t* NewFilterName; /* given to SetFilterName when not null */
  const char* TranslateText;     /* given to Translate */
  /* answered */
  int32_t Selectors[TP_HOST_MAX_SELECTORS];
  int32_t SelectorCount;
  uint16_t SeenControlWord; /* x86-64: x87 control word on entry */
  uint32_t SeenMXCSR;       /* x86-64: MXCSR on entry */
  int32_t SetDataResult;
  int32_t GetDataResult;
  uint8_t DataBack[16];
  int32_t HostBlockVersion;
  char HostId[2];
  int32_t HostVersion;
  uint64_t HostHandle;
  int32_t HostBlockInMain; /* the main block's HostBlock is block 1000 of the table */
  int32_t LanguageVersion;
  int32_t LanguageCurrentID;
  int32_t NullTranslated;  /* Translate(NULL) answered NULL */
  TPluginSize MaxDocumentSize;
  char16_t FilterName[TP_HOST_TEXT];
  char16_t FullName[TP_HOST_TEXT];
  char16_t FileName[TP_HOST_TEXT];
  char16_t Translated[TP_HOST_TEXT];
} THostScenario;

#endif
