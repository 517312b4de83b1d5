/*
 * Hands ShellOpen a table of targets that must all be refused, from an empty string to a script
 * given by path and by file URL, and expects false for each.
 */
#include "app/Velmira.ShellOpen.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Refused targets never reach the desktop: no handler runs and the answer is false.
TEST(ShellOpen, RefusesWhatMayNotBeOpened) {
  // The script and the folder really exist, so their refusal cannot come from a missing path.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString script = dir.filePath(QStringLiteral("run.sh"));
  QFile file(script);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("#!/bin/sh\n");
  file.close();
  const QString targets[] = {
      QString(),
      script,
      dir.filePath(QStringLiteral("missing.txt")),
      dir.path(),
      QStringLiteral("file://") + script,
      QStringLiteral("javascript:alert(1)"),
      QStringLiteral("ftp://example.org/file.txt"),
  };
  for (const QString& target : targets) {
    SCOPED_TRACE(target.toStdString());
    EXPECT_FALSE(ShellOpen(target));
  }
}
