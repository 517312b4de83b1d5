/*
 * Gathers the report in up to three blocks, chosen by the caller: general facts, errors, file
 * versions. Get makes a fresh TSystemInformationLines for each call and hands it to the Add
 * methods in that fixed order. They draw values from SystemQueries, the injected services and the
 * program's own globals, and the collector masks and aligns them. Because Add drops empty values,
 * an empty text means "leave the line out", while a value that should show as missing must be
 * replaced by a word first.
 */
#include "app/errors/Velmira.SystemInformation.h"

#include "app/environment/Velmira.BuildInformation.h"
#include "app/environment/Velmira.Folders.h"
#include "app/errors/Velmira.SystemInformation.ElfNote.h"
#include "app/errors/Velmira.SystemInformation.Helper.h"
#include "app/errors/Velmira.SystemInformation.Linux.h"
#include "core/Core.TypesRegistry.h"
#include "core/Velmira.UnitConversion.h"
#include "engine/tiles/ZTK.MemoryManager.h"
#include "engine/tiles/ZTK.TileCache.h"
#include "ui/controls/OVT.FMX.Styles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

#include <cerrno>
#include <cmath>
#include <thread>

namespace {

// Used where there is nothing to describe, such as no pen tablet or no language file; Unknown
// stands for a query that gave no answer.
const QString NotAvailable = QStringLiteral("Not Available");
const QString Unknown = QStringLiteral("Unknown");

QString OrUnknown(const QString& value) { return value.isEmpty() ? Unknown : value; }

// Reads the exception being handled by throwing it again, so it works only while a handler is
// active on this thread. The check comes first because a bare throw without an exception ends the
// program. An exception not derived from std::exception has no text to show.
QString ExceptionMessage() {
  if (!std::current_exception())
    return NotAvailable;
  try {
    throw;
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what()).trimmed();
  } catch (...) {
    return NotAvailable;
  }
}

// Describes the whole desktop over all screens, not one monitor. The scale is given as dots per
// inch on a base of 96, so 1.5 shows as 144: "3840x1080 @ 144 (Count: 2)". Without a GUI
// application or a primary screen the size stays 0x0 and the count 1.
QString DisplayMode(IScreen& screen) {
  int width = 0, height = 0, count = 1;
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && QGuiApplication::primaryScreen()) {
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    width = desktop.width();
    height = desktop.height();
    count = int(QGuiApplication::screens().size());
  }
  double scale = 1;
  // Set again, so that a failed query cannot leave another value behind.
  if (!screen.GetScale(scale))
    scale = 1;
  return QStringLiteral("%1x%2 @ %3 (Count: %4)").arg(width).arg(height).arg(qRound(scale * 96)).arg(count);
}

} // namespace

TSystemInformation::TSystemInformation(std::shared_ptr<ILocalization> localization,
                                       std::shared_ptr<IPreferences> preferences, std::shared_ptr<IMainForm> mainForm,
                                       std::shared_ptr<IScreen> screen, std::shared_ptr<IPenTablet> penTablet,
                                       std::shared_ptr<IDiskSpace> diskSpace)
    : FLocalization(std::move(localization)), FPreferences(std::move(preferences)), FMainForm(std::move(mainForm)),
      FScreen(std::move(screen)), FPenTablet(std::move(penTablet)), FDiskSpace(std::move(diskSpace)) {}

QStringList TSystemInformation::Get(TSystemInformationContents contents, const QString& errorMsg) {
  // Taken first: the queries below set it themselves.
  const int systemError = errno;
  // Login name and home folder are given to the collector at the start, so each line added with
  // Add is masked.
  TSystemInformationLines lines(SystemQueries::LoginName(), QDir::homePath());
  if (contents.Contains(TSystemInformationContent::Defaults))
    AddDefaults(lines);
  if (contents.Contains(TSystemInformationContent::Errors))
    AddErrors(lines, errorMsg, systemError);
  if (contents.Contains(TSystemInformationContent::FileVersions))
    AddFileVersions(lines);
  return lines.Lines();
}

// Negative counts are the queries' sign for "not known". Zero is written plainly, without a unit.
QString TSystemInformation::ByteCount(int64_t bytes) const {
  if (bytes < 0)
    return Unknown;
  return bytes == 0 ? QStringLiteral("0") : FormatByteSize(bytes, *FLocalization);
}

// Turns a setting into text by the type it holds. A value that is no text, boolean or integer
// gives an empty text, which makes Add drop its line.
QString TSystemInformation::Preference(TPreferencesEntry entry) const {
  const TVariantValue value = FPreferences->GetValue(entry);
  if (value.IsText())
    return value.AsText();
  if (value.IsBoolean())
    return value.AsBoolean() ? QStringLiteral("True") : QStringLiteral("False");
  return value.IsInteger() ? QString::number(value.AsInteger()) : QString();
}

// The calls' order is the order of the lines in the report. The program folder and temporary
// folder are fetched once, since several lines use them.
void TSystemInformation::AddDefaults(TSystemInformationLines& lines) {
  const QLocale locale = QLocale::system();
  const QDateTime now = QDateTime::currentDateTime();
  const QString tempDir = Preference(TPreferencesEntry::TempDir);
  const QString programFolder = GetExecutablePath();
  lines.Add(QStringLiteral("Date/Time:"), QStringLiteral("%1, %2").arg(locale.toString(now.date(), QLocale::ShortFormat),
                                                                      locale.toString(now.time(), QLocale::LongFormat)));
  lines.Add(QStringLiteral("Operating System:"), SystemQueries::OperatingSystem());
  lines.Add(QStringLiteral("System Language:"), QLocale::languageToString(locale.language()));
  lines.Add(QStringLiteral("System:"),
            OrUnknown(SystemQueries::MachineName(QStringLiteral("/sys/class/dmi/id/product_name"),
                                                 QStringLiteral("/sys/class/dmi/id/sys_vendor"))));
  lines.Add(QStringLiteral("Processor:"), OrUnknown(SystemQueries::ProcessorName(QStringLiteral("/proc/cpuinfo"))));
  lines.Add(QStringLiteral("Threads:"), QString::number(std::thread::hardware_concurrency()));
  lines.Add(QStringLiteral("Pysical Memory:"), ByteCount(SystemQueries::PhysicalMemory()));
  // Here and in the next line the program folder's figure stands before the temporary folder's, as
  // they may lie on different disks.
  lines.Add(QStringLiteral("Free Disk Space:"), QStringLiteral("%1 / %2").arg(ByteCount(FDiskSpace->AvailableBytes(programFolder)),
                                                                             ByteCount(FDiskSpace->AvailableBytes(tempDir))));
  lines.Add(QStringLiteral("Disk File System:"),
            QStringLiteral("%1 / %2").arg(OrUnknown(SystemQueries::FileSystemName(programFolder)),
                                          OrUnknown(SystemQueries::FileSystemName(tempDir))));
  lines.Add(QStringLiteral("Display Mode:"), DisplayMode(*FScreen));
  lines.Add(QStringLiteral("Graphics Card:"), OrUnknown(SystemQueries::GraphicsAdapters().join(QStringLiteral(", "))));
  lines.Add(QStringLiteral("Version:"), GetVersion());
  lines.Add(QStringLiteral("Architecture:"), QStringLiteral("x86-64 (v%1)").arg(__GNUC__));
  lines.Add(QStringLiteral("Build Date:"), GetBuildDate());
  lines.Add(QStringLiteral("Location:"), programFolder);
  lines.Add(QStringLiteral("Profile:"), GetUserDataPath());
  lines.Add(QStringLiteral("Cache:"), GetCachePath());
  lines.Add(QStringLiteral("Temp:"), tempDir);
  const int64_t workingSet = SystemQueries::WorkingSet();
  // Unlike the physical memory, an unknown working set leaves out its line instead of showing
  // "Unknown".
  if (workingSet >= 0)
    lines.Add(QStringLiteral("Memory Usage:"), ByteCount(workingSet));
  lines.Add(QStringLiteral("Memory Allocator:"), Preference(TPreferencesEntry::MemoryAllocator));
  const TZTKMemoryManager* manager = MemoryManager();
  // Tested from left to right: the manager may be null, not yet initialised or without a cache,
  // and the cache is dereferenced just below.
  if (manager && manager->Initialized() && manager->Cache()) {
    TZTKTileCache& cache = *manager->Cache();
    // The third figure is swap in use, found by subtracting what is available from 64 GiB: with 60
    // GiB available it shows 4 GiB. The constant must therefore agree with the swap's full size.
    constexpr int64_t SwapSpace = int64_t(64) << 30;
    lines.Add(QStringLiteral("Memory Allocation:"),
              QStringLiteral("%1 / %2 / %3")
                  .arg(ByteCount(cache.CurrentSize()), ByteCount(cache.MaxUseableSize()),
                       ByteCount(SwapSpace - cache.Swap().Available())));
  } else {
    lines.Add(QStringLiteral("Memory Allocation:"), NotAvailable);
  }
  const QString languageFile = FLocalization->LanguageFile();
  lines.Add(QStringLiteral("Language:"), languageFile.isEmpty() ? NotAvailable
                                                                : QStringLiteral("%1 (%2)")
                                                                      .arg(FLocalization->LanguageCode())
                                                                      .arg(QFileInfo(languageFile).fileName()));
  // The first argument is the program itself and is skipped. A start without arguments leaves an
  // empty text and so no line.
  lines.Add(QStringLiteral("Command Line:"), QCoreApplication::arguments().mid(1).join(u' '));
  double scale = 1;
  // The scale is asked for only once the main window has a handle; without one, or when the query
  // fails, the line is missing.
  if (FMainForm->GetHandle() != 0 && FScreen->GetScale(scale))
    lines.Add(QStringLiteral("Scale:"), QStringLiteral("%1%").arg(qRound(scale * 100)));
  const QString style = StyleTypeName();
  lines.Add(QStringLiteral("Active Style:"), style.isEmpty() ? QStringLiteral("SystemDefault") : style);
  lines.Add(QStringLiteral("Pen Tablet:"),
            FPenTablet->IsPresent() ? OrUnknown(FPenTablet->GetDescription()) : NotAvailable);
}

QString TSystemInformation::OperatingSystemError(int code) {
  // An errno of 0 means that no error was recorded.
  if (code <= 0)
    return NotAvailable;
  QString text = SystemQueries::ErrorText(code).left(256).trimmed();
  // Full stops and line feeds vanish, tabs and carriage returns become blanks, so the text stays
  // on one line. Code 2 gives, in English, "No such file or directory (ErrorCode: 2)".
  text.remove(u'.').replace(u'\t', u' ').remove(u'\n').replace(u'\r', u' ');
  return QStringLiteral("%1 (ErrorCode: %2)").arg(text).arg(code);
}

// Takes the error number Get saved at its start, since errno itself may have changed while the
// earlier lines were made. An empty errorMsg leaves out the first line.
void TSystemInformation::AddErrors(TSystemInformationLines& lines, const QString& errorMsg, int systemError) {
  lines.Add(QStringLiteral("Error Message:"), errorMsg);
  lines.Add(QStringLiteral("Detailed Error Message:"), ExceptionMessage());
  lines.Add(QStringLiteral("Operating System Error:"), OperatingSystemError(systemError));
}

void TSystemInformation::AddFileVersions(TSystemInformationLines& lines) {
  // AddRaw keeps this blank separator, which Add would drop as a line without value.
  lines.AddRaw(QString());
  lines.AddRaw(QStringLiteral("File Versions:"));
  QStringList files{GetExecutableFileName(), GetFilterLibraryFileName(), GetUpdateLibraryFileName()};
  // Plug-ins are searched in subfolders too and follow the program's own files in the order the
  // iterator finds them.
  QDirIterator plugins(GetPluginsPath(), {QStringLiteral("*.plg")}, QDir::Files, QDirIterator::Subdirectories);
  while (plugins.hasNext())
    files.append(plugins.next());
  for (const QString& file : files) {
    const std::optional<TFileVersion> version = ReadFileVersion(file);
    // Files that are unreadable or carry no version note are passed over. The label is the bare
    // file name, so the folder is not shown.
    if (version)
      lines.Add(QFileInfo(file).fileName() + u':',
                QStringLiteral("%1.%2.%3.%4").arg((*version)[0]).arg((*version)[1]).arg((*version)[2]).arg((*version)[3]));
  }
}

void RegisterSystemInformationTypes() { TTypesRegistry::Add<ISystemInformation, TSystemInformation>(); }
