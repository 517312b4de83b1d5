#pragma once
// The update log: "Update.log" in the given folder, the earlier ones kept as Update.02.log to
// Update.04.log.

#include <QString>

// The numbered name of the log: "Update.log" for 1, Update.NN.log otherwise.
QString UpdateLogFileName(const QString& folder, int number);

// Creates the folder, moves each earlier log up one number (Update.04.log is deleted) and
// answers the full path of "Update.log". A log that cannot be moved is logged and left where it
// is: a check must not fail for the want of an old log.
QString PrepareUpdateLogFile(const QString& folder);
