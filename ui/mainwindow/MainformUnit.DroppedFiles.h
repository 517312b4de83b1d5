#pragma once
// What a drop on the document area hands to the command-line processor.

#include <QMimeData>
#include <QStringList>

// Paths of the local files the data carries, in order; links to anything else are left out.
QStringList DroppedLocalFiles(const QMimeData& data);
