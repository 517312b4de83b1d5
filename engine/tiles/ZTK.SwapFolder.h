#pragma once
// The folder of the swap files and the files in it. Swap files hold the pixels of the
// user's images: they are created only in a private folder, exclusively, never through a
// link, and readable by this user alone.

#include "core/base/Core.Exception.h"

#include <QString>

#include <cstdint>

// A swap folder or swap file that cannot be made, written or read.
class EZTKSwapError : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

// Creates folder and its missing parents (mode 0700), then checks that it is private: a
// real folder, not a link, owned by this user, with no access for group or others.
// Raises EZTKSwapError when it cannot be created or is not private.
void ZTKEnsurePrivateFolder(const QString& folder);

// Creates the file path exclusively (O_EXCL, O_NOFOLLOW, mode 0600) for reading and writing,
// and holds an advisory lock on it so that no other process deletes it as stale.
// Answers the descriptor, or -1 with errno set (EEXIST: the name is taken).
int ZTKCreateSwapFile(const QString& path);

// The swap file with number id of the swap files whose path starts with basePath:
// basePath, "-", id and ".tmp".
QString ZTKSwapFileName(const QString& basePath, int32_t id);

// Deletes the swap files that earlier runs left in folder: regular files of this user named
// "<product> <number>-<number>.tmp" that no running process holds. Links are never followed;
// nothing is touched when folder is missing, a link or not private. A file that cannot be
// deleted is logged and skipped.
void ZTKDeleteStaleSwapFiles(const QString& folder, const QString& product);
