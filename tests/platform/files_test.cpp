// SPDX-FileCopyrightText: 2026 Tavoro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/fixture.h"
#include "tests/support/full_disk.h"
#include "tests/support/read_only_folder.h"

#include "platform/files.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>

#include <functional>

using namespace platform;
using testing_support::SuiteTest;

class FilesTest : public SuiteTest {};

namespace {

// Runs a one-target batch through add and then commit, so the full-disk cases can treat a batch
// like the single-call writes. If add fails, its error is returned and commit never runs, so the
// caller sees whichever step failed first.
FileError copyInBatch(const QString& source, const QString& target)
{
    CopyBatch batch;
    const FileError error = batch.add(source, {target});
    return error.failed() ? error : batch.commit();
}

// The ASSERT_* macros in a void helper only leave this helper. The calling test goes on after a
// failure here, with the time not set.
void setModified(const QString& path, const QDateTime& time)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(time, QFileDevice::FileModificationTime));
}

QDateTime modified(const QString& path)
{
    return QFileInfo(path).lastModified();
}

// Hidden entries are included, so a stray dot-named file also breaks the list comparisons. Sorting
// by name keeps the comparison independent of directory order.
QStringList everyEntry(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

// Each line is written in a single-byte encoding followed by CR LF, and reading the file back
// gives the same strings.
TEST_F(FilesTest, TextIsWrittenAsWindows1252WithCrLf)
{
    const QString path = dataDir() + "/t.txt";
    QDir().mkpath(dataDir());
    ASSERT_FALSE(writeTextFile(path, {QStringLiteral("Wähle"), QStringLiteral("€")}).failed());
    EXPECT_EQ(readBytes(path), QByteArray("\x57\xE4\x68\x6C\x65\r\n\x80\r\n"));
    EXPECT_EQ(readTextFile(path).lines, QStringList({QStringLiteral("Wähle"), QStringLiteral("€")}));
}

// With the flag set, readTextFile takes a line ending of LF alone as well as CR LF. It also reads
// the same word from either its UTF-8 bytes or its single-byte form.
TEST_F(FilesTest, ReadersAcceptLfOnlyAndUtf8WordLists)
{
    const QString path = dataDir() + "/l.txt";
    writeBytes(path, "Ma-ma\nB\xC3\xA4r\r\n");
    EXPECT_EQ(readTextFile(path, true).lines, QStringList({"Ma-ma", QStringLiteral("Bär")}));
    writeBytes(path, "B\xE4r\n");
    EXPECT_EQ(readTextFile(path, true).lines, QStringList({QStringLiteral("Bär")}));
}

// The first append creates the missing file and the second writes after it. Every line, including
// the last, ends in CR LF.
TEST_F(FilesTest, AppendAddsLinesAndCreatesTheFile)
{
    const QString path = dataDir() + "/a.txt";
    QDir().mkpath(dataDir());
    ASSERT_FALSE(appendTextLines(path, {"eins"}).failed());
    ASSERT_FALSE(appendTextLines(path, {"zwei", "drei"}).failed());
    EXPECT_EQ(readBytes(path), QByteArray("eins\r\nzwei\r\ndrei\r\n"));
}

// formatNumber puts a space where a minus sign would go and one space after the digits.
// parseNumber skips leading spaces and reads only the leading digits, so "7abc" gives 7. Text with
// no digits, or empty text, gives 0, and "-0" gives 0 too.
TEST(NumberLines, FormatAndParse)
{
    EXPECT_EQ(formatNumber(1), " 1 ");
    EXPECT_EQ(formatNumber(-1), "-1 ");
    EXPECT_EQ(formatNumber(0), " 0 ");
    EXPECT_EQ(formatNumber(94), " 94 ");
    const std::pair<const char*, qint64> cases[] = {
        {" 1 ", 1}, {"-1 ", -1}, {"  42", 42}, {"7abc", 7}, {"abc", 0}, {"", 0}, {" -0 ", 0}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(parseNumber(QString::fromLatin1(text)), value) << text;
}

// The expected text has zero-padded two-digit parts and a 24-hour clock, however the system locale
// is set.
TEST(Dates, GermanFormatWhateverTheLocale)
{
    EXPECT_EQ(germanDateTime(QDateTime(QDate(2026, 3, 4), QTime(7, 8, 9))), "04.03.2026 07:08:09");
}

// resolveNoCase matches each part of the path without regard to case and returns the spelling
// found on disk. A name that is not found, like "neu.txt", is joined under the folder as given.
TEST_F(FilesTest, NamesAreFoundWithoutRegardToCase)
{
    writeBytes(programDir() + "/EigeneBilder/Tastomat/Katze.BMP", "x");
    const QString found = resolveNoCase(programDir(), "eigenebilder/TASTOMAT/katze.bmp");
    EXPECT_EQ(found, programDir() + "/EigeneBilder/Tastomat/Katze.BMP");
    EXPECT_TRUE(fileExists(programDir() + "/EIGENEBILDER/tastomat/KATZE.bmp"));
    EXPECT_FALSE(fileExists(programDir() + "/EigeneBilder/Tastomat/Hund.bmp"));
    EXPECT_EQ(resolveNoCase(programDir(), "neu.txt"), programDir() + "/neu.txt");
    // Of names alike but for case, the first in order; letters beyond ASCII too.
    writeBytes(programDir() + "/EigeneBilder/Tastomat/katze.bmp", "x");
    EXPECT_EQ(resolveNoCase(programDir(), "EigeneBilder/Tastomat/KATZE.bmp"),
              programDir() + "/EigeneBilder/Tastomat/Katze.BMP");
    // The case-blind match also covers letters beyond ASCII: "BÄR" finds "Bär".
    writeBytes(programDir() + QStringLiteral("/EigeneBilder/Bär.bmp"), "x");
    EXPECT_EQ(resolveNoCase(programDir(), QStringLiteral("eigenebilder/BÄR.BMP")),
              programDir() + QStringLiteral("/EigeneBilder/Bär.bmp"));
}

// The time is set on a file that has nothing more to write, so it stays as set. The copy must
// carry it exactly, and the bytes show that writeFile ended the line with CR LF.
TEST_F(FilesTest, CopyKeepsTheModificationTime)
{
    const QString source = programDir() + "/options4.ini";
    writeFile(source, {" 1 "});
    const QDateTime old(QDate(2020, 1, 2), QTime(3, 4, 5));
    QFile f(source);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    f.close();
    QDir().mkpath(dataDir());
    ASSERT_FALSE(copyFileKeepingTime(source, dataDir() + "/options4.ini").failed());
    EXPECT_EQ(QFileInfo(dataDir() + "/options4.ini").lastModified(), old);
    EXPECT_EQ(readBytes(dataDir() + "/options4.ini"), " 1 \r\n");
}

// A missing folder on write is also reported as NotFound. While the FileLock is held, both reading
// and writing report locked(), and after release the same write succeeds.
TEST_F(FilesTest, ErrorsComeBackAsKinds)
{
    EXPECT_EQ(readTextFile(dataDir() + "/fehlt.ini").error.kind, FileErrorKind::NotFound);
    EXPECT_EQ(writeTextFile(dataDir() + "/kein/ordner.ini", {"x"}).kind, FileErrorKind::NotFound);

    const QString path = dataDir() + "/gesperrt.ini";
    writeFile(path, {" 1 "});
    FileLock lock(path);
    ASSERT_FALSE(lock.acquire().failed());
    EXPECT_TRUE(readTextFile(path).error.locked());
    EXPECT_TRUE(writeTextFile(path, {" 2 "}).locked());
    lock.release();
    EXPECT_FALSE(writeTextFile(path, {" 2 "}).failed());
}

// A batch of copies, each to a target that is new and to a record: before the commit no record
// shows its source's time and no file that existed has changed; after it, every target is its
// source with the source's time; a batch dropped without a commit leaves the folder as it was.
TEST_F(FilesTest, ACopyBatchChangesNothingThatCountsBeforeItsCommit)
{
    const QString folder = dataDir() + "/Listen";
    const QString sources = programDir() + "/Listen";
    const QDateTime monday(QDate(2026, 9, 7), QTime(8, 15, 30, 700));
    const QDateTime tuesday(QDate(2026, 9, 8), QTime(10, 0, 0));
    writeBytes(sources + "/Tiere", "Hund\r\nKatze\r\n");
    writeBytes(sources + "/Obst", "Apfel\r\n");
    setModified(sources + "/Tiere", monday);
    setModified(sources + "/Obst", tuesday);
    writeBytes(folder + "/Obst", "Birne\r\n");   // the user's copy and its record, older
    writeBytes(folder + "/Obst.record", "Birne\r\n");
    // An unusual permission mode on the user's copy; after the commit it must still be the same,
    // so replacing a file keeps its permission bits.
    QFile::setPermissions(folder + "/Obst", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    const QFile::Permissions mode = QFile::permissions(folder + "/Obst");
    // Taken before any batch exists, to show that adding to a batch leaves an existing record's
    // time alone.
    const QDateTime before = modified(folder + "/Obst.record");
    // The dropped pass runs first and must leave the folder exactly as before, so the committed
    // pass starts from the same files.
    for (const bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "committed" : "dropped");
        {
            CopyBatch batch;
            ASSERT_FALSE(batch.add(sources + "/Tiere", {folder + "/Tiere", folder + "/Tiere.record"}).failed());
            ASSERT_FALSE(batch.add(sources + "/Obst", {folder + "/Obst", folder + "/Obst.record"}).failed());
            // Compared in whole seconds because the source time has milliseconds. The new record
            // already exists here, as the listing below shows, but must not yet carry the source's
            // time.
            EXPECT_NE(modified(folder + "/Tiere.record").toSecsSinceEpoch(), monday.toSecsSinceEpoch());
            EXPECT_EQ(readBytes(folder + "/Obst"), "Birne\r\n");
            EXPECT_EQ(modified(folder + "/Obst.record"), before);
            EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
                      QStringList({"Obst", "Obst.record", "Tiere", "Tiere.record"}));
            if (commit) {
                ASSERT_FALSE(batch.commit().failed());
            }
        }
        if (!commit) {
            // Dropping the batch removed the new targets and left the user's copy untouched.
            EXPECT_EQ(everyEntry(folder), QStringList({"Obst", "Obst.record"}));
            EXPECT_EQ(readBytes(folder + "/Obst"), "Birne\r\n");
            continue;
        }
        EXPECT_EQ(everyEntry(folder), QStringList({"Obst", "Obst.record", "Tiere", "Tiere.record"}));
        for (const QString& name : {QString("Tiere"), QString("Obst")}) {
            for (const QString& copy : {folder + "/" + name, folder + "/" + name + ".record"}) {
                EXPECT_EQ(readBytes(copy), readBytes(sources + "/" + name)) << copy.toStdString();
                // After the commit, the times must be equal to the millisecond.
                EXPECT_EQ(modified(copy), modified(sources + "/" + name)) << copy.toStdString();
            }
        }
        EXPECT_EQ(QFile::permissions(folder + "/Obst"), mode);
    }
}

// On a full file system every write fails as a whole: the old bytes stay, no new file and no
// temporary file is left, and the message says why in German.
TEST_F(FilesTest, OnAFullDiskAWriteLeavesTheOldFileAndSaysSo)
{
    // FullDisk mounts a small file system on the folder. Where mounting is refused, the test is
    // skipped rather than failed.
    const QString folder = root.path() + "/voll";
    QDir().mkpath(folder);
    testing_support::FullDisk disk(folder);
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a small tmpfs is not permitted here";
    const QString old = folder + "/alt.ini";
    const QString source = root.path() + "/quelle.ini";
    writeBytes(old, "-1 \r\n 0 \r\n");
    // Both files are written before the disk is filled, so they exist and the old file has bytes
    // to compare. The 5000-byte source gives each copy data to write after the fill.
    writeBytes(source, QByteArray(5000, 'q'));
    disk.fill();
    const struct {
        const char* what;
        QString path;
        std::function<FileError(const QString&)> write;
    } cases[] = {
        {"rewrite", old, [](const QString& p) { return writeTextFile(p, {"1", "2"}); }},
        {"new file", folder + "/neu.ini", [](const QString& p) { return writeTextFile(p, {"1"}); }},
        {"copy over", old, [&](const QString& p) { return copyFileKeepingTime(source, p); }},
        {"first copy", folder + "/neu.bak", [&](const QString& p) { return copyFileKeepingTime(source, p); }},
        {"append", old, [](const QString& p) { return appendTextLines(p, {"Lena", QString(5000, QLatin1Char('L'))}); }},
        {"bytes", old, [](const QString& p) { return saveBytes(p, "x"); }},
        {"batch copy over", old, [&](const QString& p) { return copyInBatch(source, p); }},
        {"batch first copy", folder + "/neu.txt", [&](const QString& p) { return copyInBatch(source, p); }},
    };
    // Each case records whether its target existed and what it held, so a failed write can be
    // checked to have changed neither.
    for (const auto& c : cases) {
        const bool existed = QFileInfo::exists(c.path);
        const QByteArray before = readBytes(c.path);
        const FileError error = c.write(c.path);
        EXPECT_TRUE(error.failed()) << c.what;
        EXPECT_TRUE(error.message.contains("weil der Datenträger voll ist")) << c.what;
        EXPECT_EQ(QFileInfo::exists(c.path), existed) << c.what;
        EXPECT_EQ(readBytes(c.path), before) << c.what;
    }
    // Only the filler and the old file remain: no failed write left a new file or a temporary one
    // behind.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList({".filler", "alt.ini"}));
}

// A folder that takes no writes (a read-only disk, a locked-down profile): each write says which
// file and why, in German, leaves the old bytes, and counts as the refusal the settings readers
// retry; a file or folder whose folder is missing says that.
TEST_F(FilesTest, AReadOnlyFolderRefusesEveryWriteAndSaysWhy)
{
    const QString folder = root.path() + "/gesperrt";
    const QString old = folder + "/alt.ini";
    const QString source = root.path() + "/quelle.ini";
    // Written before the folder is made read-only. After that, only reads of these files can
    // succeed.
    writeBytes(old, "-1 \r\n");
    writeBytes(source, "q");
    testing_support::ReadOnlyFolder readOnly(folder);
    if (!readOnly.mounted())
        GTEST_SKIP() << "binding a folder read-only is not permitted here";
    const QString why = "weil der Ordner " + folder + " schreibgeschützt ist.";
    const struct {
        const char* what;
        QString path;
        std::function<FileError(const QString&)> write;
    } cases[] = {
        {"rewrite", old, [](const QString& p) { return writeTextFile(p, {"1"}); }},
        {"new file", folder + "/neu.ini", [](const QString& p) { return writeTextFile(p, {"1"}); }},
        {"copy over", old, [&](const QString& p) { return copyFileKeepingTime(source, p); }},
        {"append", old, [](const QString& p) { return appendTextLines(p, {"Lena"}); }},
        {"new log", folder + "/Lena.txt", [](const QString& p) { return appendTextLines(p, {}); }},
    };
    for (const auto& c : cases) {
        const bool existed = QFileInfo::exists(c.path);
        const QByteArray before = readBytes(c.path);
        const FileError error = c.write(c.path);
        // A refusal from a read-only folder counts as locked(), the same kind a held FileLock
        // gives.
        EXPECT_TRUE(error.locked()) << c.what;
        EXPECT_EQ(error.message, "Die Datei " + c.path + " kann nicht gespeichert werden, " + why) << c.what;
        EXPECT_EQ(QFileInfo::exists(c.path), existed) << c.what;
        EXPECT_EQ(readBytes(c.path), before) << c.what;
    }
    EXPECT_EQ(makeFolder(folder + "/Protokoll_2").message,
              "Der Ordner " + folder + "/Protokoll_2 kann nicht angelegt werden, " + why);
    // Making a folder that already exists does not fail, even where nothing can be written.
    EXPECT_FALSE(makeFolder(folder).failed());

    // A folder that does not exist is NotFound, not a refusal, and the message names the missing
    // folder rather than the file.
    const QString missing = root.path() + "/fehlt";
    const FileError noFolder = appendTextLines(missing + "/Lena.txt", {});
    EXPECT_EQ(noFolder.kind, FileErrorKind::NotFound);
    EXPECT_EQ(noFolder.message, "Die Datei " + missing + "/Lena.txt kann nicht gespeichert werden, weil es den Ordner "
                                    + missing + " nicht gibt.");
    EXPECT_EQ(makeFolder(missing + "/Protokoll_2").message, "Der Ordner " + missing
                                                                + "/Protokoll_2 kann nicht angelegt werden, weil es den Ordner "
                                                                + missing + " nicht gibt.");
}

// What an atomic rewrite cut short by a crash leaves: "<file>.XXXXXX" beside the file. Only those
// of the files named go, and only when no process holds them and none wrote to them lately.
TEST_F(FilesTest, SaveLeftoversOfTheNamedFilesGoUnlessASaveMayStillBeWritingThem)
{
    // Cases for leftover removal. Removed are only files whose names are the named file's name in
    // any case plus a dot and exactly six letters or digits, that are old and not held open. Five
    // or seven characters, a "!", another file's name, a fresh time or an open handle keep a file.
    const QString folder = root.path() + "/daten";
    const QDateTime yesterday = QDateTime::currentDateTime().addDays(-1);
    const struct {
        const char* name;
        bool old;
        bool kept;
    } cases[] = {{"options4.ini", true, true},         {"options4.ini.AbC123", true, false},
                 {"OPTIONS4.INI.xyz789", true, false}, {"options4.ini.AbC12", true, true},
                 {"options4.ini.AbC12!", true, true},  {"options4.ini.AbC1234", true, true},
                 {"Namen.ini.AbC123", true, true},     {"options4.ini.Fresh1", false, true},
                 {"options4.ini.Held12", true, true}};
    for (const auto& c : cases) {
        QFile file(folder + "/" + c.name);
        ASSERT_TRUE(QDir().mkpath(folder) && file.open(QIODevice::WriteOnly));
        file.write(" 1 \r\n");
        // Flushed before the time is set, so that no buffered write lands afterwards and moves the
        // modification time back to now.
        file.flush();
        if (c.old) {
            ASSERT_TRUE(file.setFileTime(yesterday, QFileDevice::FileModificationTime));
        }
    }
    QFile held(folder + "/options4.ini.Held12");
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    // Leftovers are looked for only beside each named file. "Namen.ini.AbC123" lies in another
    // folder and stays, and the missing folder "fehlt" causes no failure.
    removeSaveLeftovers({folder + "/options4.ini", folder + "/fehlt/Namen.ini"});
    for (const auto& c : cases)
        EXPECT_EQ(QFileInfo::exists(folder + "/" + c.name), c.kept) << c.name;
    held.close();
    // Once no handle is open, the same old leftover is removed.
    removeSaveLeftovers({folder + "/options4.ini"});
    EXPECT_FALSE(QFileInfo::exists(held.fileName()));
}
