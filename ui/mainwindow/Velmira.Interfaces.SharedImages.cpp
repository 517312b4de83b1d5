/*
 * Defines the interface's virtual destructor out of line, in one place.
 */
#include "ui/mainwindow/Velmira.Interfaces.SharedImages.h"

ISharedImages::~ISharedImages() = default;
