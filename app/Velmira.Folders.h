#pragma once
// The program's per-user folders, under the XDG base directories.

#include <QString>

// The per-user data folder: the user's data home joined with "Velmira". Fixed at first use.
QString GetUserDataPath();

// GetUserDataPath joined with "Logs"; the folder is not created here.
QString GetLogsPath();
