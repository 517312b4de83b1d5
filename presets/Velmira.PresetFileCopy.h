#pragma once
// Copying the bytes of one open file into another in blocks, for the preset services that
// copy files the user's libraries hold.

#include <QFile>

// Reads input to its end and writes it to output, then flushes output; raises EVelmiraError
// naming the file that failed.
void CopyFileBytes(QFile& input, QFile& output);
