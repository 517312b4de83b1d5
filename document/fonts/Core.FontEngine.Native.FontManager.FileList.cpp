/*
 * Anchors the file list interface's virtual destructor in this source file.
 */
#include "document/fonts/Core.FontEngine.Native.FontManager.FileList.h"

IFontFileList::~IFontFileList() = default;
