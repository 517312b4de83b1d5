#pragma once
// Where the installation's resources lie. The start-up sets the resources folder once;
// the Standard folder and the resource container are named from it.

#include <QString>

// The container file's name inside the Standard folder.
inline constexpr char ResourcesFileName[] = "Resources.dat";

// Set once during start-up, before any folder below is asked for. Setting the same folder
// again changes nothing; another folder raises EVelmiraError and keeps the first.
void SetResourcesPath(const QString& path);
// The installation's resources folder; empty until set.
QString GetResourcesPath();
// The resources folder joined with "Standard".
QString GetStandardPath();
// The Standard folder joined with "Resources.dat".
QString GetResourcesFileName();
