/*
 * Checks the lines that describe the system in an error report: their labels and padding, the
 * order of the parts, the masking of the user's name and home folder, and the version read from an
 * ELF note. MakeInformation supplies a fixed form, screen, tablet and disk, so that values taken
 * from them can be compared exactly; most other default values only have to be there. The note
 * tests build small ELF images in memory by nesting Version, Note and ElfWithNotes, then damage
 * single fields.
 */
#include "app/errors/Velmira.SystemInformation.h"

#include "app/errors/Velmira.SystemInformation.ElfNote.h"
#include "app/errors/Velmira.SystemInformation.Helper.h"
#include "app/errors/Velmira.SystemInformation.Linux.h"
#include "app/settings/Velmira.Preferences.h"
#include "tests/support/Velmira.FailureKit.h"
#include "tests/support/Velmira.StandIn.Localization.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

class TShownMainForm : public IMainForm {
public:
  TRect GetLocation() override { return {0, 0, 800, 600}; }
  uint64_t GetHandle() override { return 42; }
};

class TFixedScreen : public IScreen {
public:
  bool GetScale(double& scale) override {
    scale = 1.5;
    return true;
  }
  QPointF GetCursorPos() override { return {}; }
};

class TFixedTablet : public IPenTablet {
public:
  float GetPressure() override { return 1; }
  // Present but without a description, which makes the Pen Tablet line end in Unknown.
  bool IsPresent() override { return true; }
};

TSystemInformation MakeInformation() {
  return TSystemInformation(std::make_shared<TStandInLocalization>(), std::make_shared<TPreferences>(),
                            std::make_shared<TShownMainForm>(), std::make_shared<TFixedScreen>(),
                            std::make_shared<TFixedTablet>(), [] {
                              auto disk = std::make_shared<TFixedDiskSpace>();
                              // The cast comes first because 3 << 30 is 3221225472, more than a
                              // 32-bit int holds.
                              disk->Free = int64_t(3) << 30;
                              return disk;
                            }());
}

// Listed in output order, since the test compares them by position.
const char* const DefaultLabels[] = {
    "Date/Time:",         "Operating System:", "System Language:", "System:",          "Processor:",
    "Threads:",           "Pysical Memory:",   "Free Disk Space:", "Disk File System:", "Display Mode:",
    "Graphics Card:",     "Version:",          "Architecture:",    "Build Date:",      "Location:",
    "Profile:",           "Cache:",            "Temp:",            "Memory Usage:",    "Memory Allocator:",
    "Memory Allocation:", "Language:",         "Command Line:",    "Scale:",           "Active Style:",
    "Pen Tablet:"};

// A 64-bit ELF image with one note section holding the given notes.
QByteArray ElfWithNotes(const QByteArray& notes) {
  // The header takes bytes 0 to 63, the notes follow at 64, then a table of two 64-byte sections:
  // an empty first one, as ELF has it, and the note section. With a 28-byte note the table starts
  // at 92 and the image has 220 bytes.
  QByteArray image(64, '\0');
  // The literal is split because the hex escape would otherwise take in the E of ELF. The last
  // three bytes mean 64-bit, little-endian, version 1; the numbers below are copied in the
  // machine's own byte order, which has to match.
  std::memcpy(image.data(), "\x7F" "ELF\x02\x01\x01", 7);
  const uint64_t notesAt = 64;
  image.append(notes);
  // Taken after the notes are appended and before the table is, when the size equals the table's
  // offset.
  const uint64_t table = uint64_t(image.size());
  QByteArray section(2 * 64, '\0');
  const uint32_t noteType = 7;
  std::memcpy(section.data() + 64 + 4, &noteType, 4);
  const uint64_t size = uint64_t(notes.size());
  std::memcpy(section.data() + 64 + 0x18, &notesAt, 8);
  std::memcpy(section.data() + 64 + 0x20, &size, 8);
  image.append(section);
  const uint16_t entrySize = 64, count = 2;
  std::memcpy(image.data() + 0x28, &table, 8);
  std::memcpy(image.data() + 0x3A, &entrySize, 2);
  std::memcpy(image.data() + 0x3C, &count, 2);
  return image;
}

QByteArray Note(const QByteArray& name, uint32_t type, const QByteArray& desc) {
  QByteArray note(12, '\0');
  // The name's size counts its closing NUL but not the padding: Velmira gives 8.
  const uint32_t namesz = uint32_t(name.size() + 1), descsz = uint32_t(desc.size());
  std::memcpy(note.data(), &namesz, 4);
  std::memcpy(note.data() + 4, &descsz, 4);
  std::memcpy(note.data() + 8, &type, 4);
  QByteArray padded = name + '\0';
  // The outer % 4 turns a padding of 4 into 0: a name of 8 bytes stays at 8.
  padded.append(QByteArray((4 - padded.size() % 4) % 4, '\0'));
  QByteArray paddedDesc = desc;
  paddedDesc.append(QByteArray((4 - desc.size() % 4) % 4, '\0'));
  return note + padded + paddedDesc;
}

QByteArray Version(uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
  const uint16_t parts[] = {a, b, c, d};
  return QByteArray(reinterpret_cast<const char*>(parts), 8);
}

} // namespace

TEST(SystemInformation, DefaultsHaveTheirTwentySixLabelsPaddedToTwentyFour) {
  const QStringList lines = MakeInformation().Get({TSystemInformationContent::Defaults}, QString());
  QStringList labels;
  for (const char* label : DefaultLabels)
    labels.append(QString::fromLatin1(label));
  // Without arguments there is no command line to show.
  if (QCoreApplication::arguments().size() <= 1)
    labels.removeOne(QStringLiteral("Command Line:"));
  ASSERT_EQ(lines.size(), labels.size());
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString& label = labels.at(i);
    SCOPED_TRACE(lines.at(i).toStdString());
    EXPECT_TRUE(lines.at(i).startsWith(label.leftJustified(24, u' ')));
    // Longer than the padded label, so the value is not empty.
    EXPECT_GT(lines.at(i).size(), 24);
  }
  // Counted from the end because the Command Line entry further up may be missing. The scale of
  // 1.5 shows as 150%.
  EXPECT_TRUE(lines.at(lines.size() - 3).endsWith(QStringLiteral("150%")));
  EXPECT_TRUE(lines.last().endsWith(QStringLiteral("Unknown"))) << "a tablet without description";
  EXPECT_TRUE(lines.at(7).endsWith(QStringLiteral("3 GB / 3 GB")));
}

TEST(SystemInformation, PartsComeInTheirOrderWhateverTheBits) {
  TSystemInformation information = MakeInformation();
  // Set after MakeInformation, whose work may change errno, and before Get, which reports it.
  errno = 0;
  // FileVersions is named first, yet the errors lead, with an empty line between the two parts.
  const QStringList lines = information.Get(
      {TSystemInformationContent::FileVersions, TSystemInformationContent::Errors}, QStringLiteral("It failed"));
  ASSERT_GE(lines.size(), 5);
  EXPECT_EQ(lines.at(0), QStringLiteral("Error Message:          It failed"));
  EXPECT_EQ(lines.at(1), QStringLiteral("Detailed Error Message: Not Available"));
  EXPECT_EQ(lines.at(2), QStringLiteral("Operating System Error: Not Available"));
  EXPECT_EQ(lines.at(3), QString());
  EXPECT_EQ(lines.at(4), QStringLiteral("File Versions:"));
}

TEST(SystemInformation, TheExceptionBeingHandledAndTheSystemErrorAreNamed) {
  try {
    throw std::runtime_error("  disk full  ");
  } catch (...) {
    TSystemInformation information = MakeInformation();
    errno = ENOENT;
    // The empty message adds no Error Message line, so two lines remain. The exception's text
    // loses its outer blanks.
    const QStringList lines = information.Get({TSystemInformationContent::Errors}, QString());
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0), QStringLiteral("Detailed Error Message: disk full"));
    EXPECT_EQ(lines.at(1), QStringLiteral("Operating System Error: No such file or directory (ErrorCode: 2)"));
  }
  EXPECT_EQ(TSystemInformation::OperatingSystemError(0), QStringLiteral("Not Available"));
  EXPECT_EQ(TSystemInformation::OperatingSystemError(-5), QStringLiteral("Not Available"));
}

TEST(SystemInformation, MasksTheLoginNameAndHomeFolderInAnyCase) {
  struct TCase {
    const char* Login;
    const char* Home;
    const char* Value;
    const char* Shown;
  };
  const TCase cases[] = {
      {"artist", "/home/artist", "/data/ARTIST/x", "/data/***/x"},
      {"artist", "/home/artist", "/home/artist/.local/share", "***/.local/share"},
      {"artist", "/srv/u7", "/srv/u7/cache", "***/cache"},
      {"", "/home/artist", "/home/artist/x", "/home/artist/x"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Value);
    const TSystemInformationLines lines(QString::fromUtf8(c.Login), QString::fromUtf8(c.Home));
    EXPECT_EQ(lines.Mask(QString::fromUtf8(c.Value)), QString::fromUtf8(c.Shown));
  }
  // Texts with NUL, CR LF and a lone surrogate pass through whole.
  const QString odd = QString(QChar(0)) + QStringLiteral("\r\nArtist") + QChar(0xD800);
  EXPECT_EQ(TSystemInformationLines(QStringLiteral("artist"), QStringLiteral("/h")).Mask(odd),
            QString(QChar(0)) + QStringLiteral("\r\n***") + QChar(0xD800));
  const QString huge(1 << 20, u'a');
  TSystemInformationLines lines(QStringLiteral("artist"), QStringLiteral("/home/artist"));
  lines.Add(QStringLiteral("Detailed Error Message:"), huge + QStringLiteral("ARTIST"));
  lines.Add(QStringLiteral("Empty:"), QString());
  // The entry with the empty value adds no line.
  ASSERT_EQ(lines.Lines().size(), 1);
  EXPECT_TRUE(lines.Lines().at(0).startsWith(QStringLiteral("Detailed Error Message: aaa")));
  EXPECT_TRUE(lines.Lines().at(0).endsWith(QStringLiteral("a***")));
  // 24 for the padded label, 1048576 for the letters and 3 for the stars in place of ARTIST:
  // 1048603 characters.
  EXPECT_EQ(lines.Lines().at(0).size(), 24 + (1 << 20) + 3);
}

TEST(SystemInformation, MachineNameWithAMakerButNoProductStartsWithABlank) {
  QTemporaryDir folder;
  const QString product = folder.filePath(QStringLiteral("product")), vendor = folder.filePath(QStringLiteral("vendor"));
  QFile file(vendor);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("Maker\n");
  // Closing writes the text out, so that MachineName finds it when it reads the path.
  file.close();
  // The product file does not exist, so nothing stands before the blank. The line end after Maker
  // is trimmed.
  EXPECT_EQ(SystemQueries::MachineName(product, vendor), QStringLiteral(" (Maker)"));
  EXPECT_EQ(SystemQueries::MachineName(product, product), QString());
}

TEST(FileVersionNote, ReadsTheVersionNoteAmongOthers) {
  // The reader has to step over the GNU note of 12 + 4 + 20 = 36 bytes to reach the version.
  const QByteArray image = ElfWithNotes(Note("GNU", 3, QByteArray(20, 'x')) + Note("Velmira", 1, Version(2, 1, 5, 77)));
  const std::optional<TFileVersion> version = ReadFileVersionNote(image);
  ASSERT_TRUE(version);
  EXPECT_EQ(*version, (TFileVersion{2, 1, 5, 77}));
}

TEST(FileVersionNote, RefusesOtherAndDamagedFiles) {
  const QByteArray good = ElfWithNotes(Note("Velmira", 1, Version(1, 2, 3, 4)));
  struct TCase {
    const char* Name;
    QByteArray Bytes;
  };
  QByteArray badTable = good;
  const uint64_t farAway = uint64_t(1) << 62;
  std::memcpy(badTable.data() + 0x28, &farAway, 8);
  QByteArray hugeNote = good;
  // Sizes added in 32 bits would wrap: 12 + 0xFFFFFFF0 + 8 gives 4, which would seem to fit into
  // the file.
  const uint32_t hugeSize = 0xFFFFFFF0u;
  std::memcpy(hugeNote.data() + 64, &hugeSize, 4);
  // None of these may give a version. Velmirb has the right length and differs only in its last
  // letter; 6 bytes are two short of the four 16-bit numbers.
  const TCase cases[] = {
      {"empty", QByteArray()},
      {"not ELF", QByteArray(200, 'x')},
      {"cut", good.left(good.size() - 10)},
      {"table far away", badTable},
      {"name too long", hugeNote},
      {"other name", ElfWithNotes(Note("Velmirb", 1, Version(1, 2, 3, 4)))},
      {"other type", ElfWithNotes(Note("Velmira", 2, Version(1, 2, 3, 4)))},
      {"short version", ElfWithNotes(Note("Velmira", 1, QByteArray(6, '\1')))},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_FALSE(ReadFileVersionNote(c.Bytes));
  }
  EXPECT_FALSE(ReadFileVersion(QStringLiteral("/nonexistent/velmira")));
}
