/*
 * Enters the shell, keyboard state, preview imaging and ZIP archive adapters in the types
 * registry, in that order.
 */
#include "platform/Velmira.Platform.Registration.h"

#include "platform/Velmira.KeyboardState.h"
#include "platform/Velmira.PreviewImaging.h"
#include "platform/Velmira.Shell.h"
#include "platform/Velmira.ZipArchive.h"

void RegisterPlatformTypes() {
  RegisterShellTypes();
  RegisterKeyboardStateTypes();
  RegisterPreviewImagingTypes();
  RegisterZipArchiveTypes();
}
