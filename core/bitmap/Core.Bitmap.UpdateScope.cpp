/*
 * Calls BeginUpdate on construction and EndUpdate on destruction; the object must outlive the
 * scope.
 */
#include "core/bitmap/Core.Bitmap.UpdateScope.h"

TUpdateScope::TUpdateScope(TZTKPersistent& object) : FObject(object) { FObject.BeginUpdate(); }

TUpdateScope::~TUpdateScope() { FObject.EndUpdate(); }
