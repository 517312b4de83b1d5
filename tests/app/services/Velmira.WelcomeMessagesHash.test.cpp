#include "app/services/Velmira.WelcomeMessagesHash.h"

#include "tests/support/Velmira.TestFileBytes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace WelcomeMessagesHashTests {

QByteArray Sha256Of(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

// The digest survives a restart through the session; a damaged record reads as none, so the
// per-user file is not trusted.
TEST(WelcomeMessagesHash, TheDigestIsCarriedInTheSessionAndADamagedOneReadsAsNone) {
  const auto hash = std::make_shared<TWelcomeMessagesHash>();
  TWelcomeMessagesHashSession session(hash);
  EXPECT_EQ(session.GetSection(), TSessionSection::ProductUpdate);
  const QByteArray digest = Sha256Of("messages");
  hash->RecordHash(digest);
  TSessionValues values;
  ASSERT_TRUE(session.SaveValues(values));
  EXPECT_EQ(values.at("WelcomeMessagesSha256"), QString::fromLatin1(digest.toHex()));

  const auto restarted = std::make_shared<TWelcomeMessagesHash>();
  TWelcomeMessagesHashSession again(restarted);
  ASSERT_TRUE(again.LoadValues(values));
  EXPECT_EQ(restarted->RecordedHash(), digest);

  const QString hex = QString::fromLatin1(digest.toHex());
  for (const QString& damaged : {QString(), hex.left(62), hex + "00", QString(hex).replace(0, 1, "g"),
                                 QString(hex).replace(0, 1, QChar(0x0661))}) {
    ASSERT_TRUE(again.LoadValues({{"WelcomeMessagesSha256", damaged}}));
    EXPECT_TRUE(restarted->RecordedHash().isEmpty()) << damaged.toStdString();
  }
  restarted->RecordHash(digest);
  ASSERT_TRUE(again.LoadValues({}));
  EXPECT_TRUE(restarted->RecordedHash().isEmpty());
  restarted->RecordHash("short");
  EXPECT_TRUE(restarted->RecordedHash().isEmpty());
}

// The installation's file is given to a user who has none, with its digest; a user's own file
// is never overwritten, and no digest is recorded for it.
TEST(WelcomeMessagesHash, TheCopyOfTheInstallationsFileIsRecorded) {
  QTemporaryDir dir;
  const QString standard = dir.filePath("Standard/Messages.dat"), user = dir.filePath("user/Messages.dat");
  QDir(dir.path()).mkpath("Standard");
  QDir(dir.path()).mkpath("user");
  TWelcomeMessagesHash hash;
  EXPECT_FALSE(CopyStandardMessagesFile(standard, user, hash));
  EXPECT_FALSE(QFile::exists(user));

  const QByteArray shipped("\x01\x02\x03\x04shipped", 11);
  ASSERT_TRUE(WriteFileBytes(standard, shipped));
  ASSERT_TRUE(CopyStandardMessagesFile(standard, user, hash));
  EXPECT_EQ(ReadFileBytes(user), shipped);
  EXPECT_EQ(hash.RecordedHash(), Sha256Of(shipped));

  TWelcomeMessagesHash other;
  ASSERT_TRUE(WriteFileBytes(user, "the user's own"));
  EXPECT_FALSE(CopyStandardMessagesFile(standard, user, other));
  EXPECT_EQ(ReadFileBytes(user), "the user's own");
  EXPECT_TRUE(other.RecordedHash().isEmpty());

  // A copy that cannot be written records nothing.
  EXPECT_FALSE(CopyStandardMessagesFile(standard, dir.filePath("missing/folder/Messages.dat"), other));
  EXPECT_TRUE(other.RecordedHash().isEmpty());
}

}  // namespace WelcomeMessagesHashTests
