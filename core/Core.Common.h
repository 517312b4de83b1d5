#pragma once
// Small helpers the whole program calls: clamping, range tests, point distance
// and angle, file-name helpers and the check before opening something with the shell.

#include "engine/base/ZTK.Types.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

// Max when value > max, else min when value < min, else value (also when min > max).
int32_t ClampInteger(int32_t value, int32_t min, int32_t max);
// The bounds are compared in double precision.
float ClampSingle(float value, float min, float max);
int32_t ClampChannel8(int32_t value);   // 0..255
int32_t ClampChannel16(int32_t value);  // 0..32768, 32768 being full intensity
bool IsBetween(int32_t min, int32_t value, int32_t max);

// The rounded Euclidean distance; each coordinate difference must stay within ±32767.
int32_t PointDistance(TPoint a, TPoint b);
// The direction of (X, Y) in degrees, from the positive X axis towards the positive
// Y axis, strictly between 0 and 360; on an axis it answers false and leaves `angle` alone.
bool PointAngle(TPoint point, float& angle);

// `text` with every character that is invalid in a file name replaced by "_".
QString ValidFileName(const QString& text);
// The same, also replacing every character of `extra`.
QString ReplaceInvalidChars(const QString& text, const QString& extra);

// Whether the folder of `fileName` is the folder of `other` or lies inside it, comparing
// whole path components and ignoring case; an `other` without folder answers true.
bool IsSameDirectory(const QString& fileName, const QString& other);

// `fileName` when it is free and `force` is false; otherwise the first free name of the
// form "name_N.ext" (N from 1 to 99999); nothing when all of those exist.
std::optional<QString> GetUniqueFileName(const QString& fileName, bool force);
// The same with the existence test given, so the search can be driven without a disk.
std::optional<QString> GetUniqueFileName(const QString& fileName, bool force,
                                         const std::function<bool(const QString&)>& fileExists);

// Makes an existing read-only file writable for its owner; false when it was not
// read-only, does not exist or the change failed.
bool ClearReadOnlyFlag(const QString& fileName);

// Whether the shell may open `target`: only http, https and mailto addresses and
// existing documents that are not programs or scripts.
bool CanShellOpen(const QString& target);
