/* What a test asks of tp_doc.plg, passed as a block under TP_DOC_SCENARIO_BLOCK: which
 * block's scenario to run and the files it needs; the plug-in appends every answer of the
 * host's blocks to Results, in the order of the test's table. C and C++. */
#ifndef TESTPLUGIN_DOCSCENARIO_H
#define TESTPLUGIN_DOCSCENARIO_H

#include "plugins/velmira_plugin.h"

#define TP_DOC_SCENARIO_BLOCK 6002
#define TP_DOC_MAX_RESULTS 160
#define TP_DOC_TEXT 64

enum TDocScenarioKind {
  TP_DOC_DOCUMENTS = 1,
  TP_DOC_LAYERS = 2,
  TP_DOC_SELECTION = 3,
  TP_DOC_CHANNELS = 4,
  TP_DOC_GUIDES = 5,
  TP_DOC_EXIF = 6
};

typedef struct TDocScenario {
  /* asked */
  int32_t Kind;
  const char16_t* MissingFile;
  const char16_t* EmptyFile;
  const char16_t* TextFile;
  /* answered */
  int32_t Results[TP_DOC_MAX_RESULTS];
  int32_t Count;
  char16_t Text[TP_DOC_TEXT];
} TDocScenario;

#endif
