#pragma once
// Writes files so that a reader finds either the old file or the whole new one: the bytes go
// to a temporary file in the target's folder, which is flushed to disk and renamed over the
// target only when everything was written.

#include "core/Core.Stream.h"

#include <QString>
#include <functional>

// Calls write with a stream positioned at the start of the new file. When write raises, or the
// file cannot be created, written or renamed, the old file stays byte-identical, no temporary
// file is left behind and the failure is raised (a write failure as EStreamError).
void SaveFileAtomically(const QString& fileName, const std::function<void(TStream& stream)>& write);
