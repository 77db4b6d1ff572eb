// SPDX-FileCopyrightText: 2026 Tavoro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/free_writing/free_writing_fixture.h"

#include "platform/files.h"
#include "platform/forms/end.h"
#include "platform/forms/twips.h"

#include <QDir>
#include <QImage>

using free_writing::Form1;

namespace {

// One thing the child does.
struct Step {
    // key is the index into Worttaste for Key steps; text is what Type steps type.
    enum Kind { Key, Box, Type, Enter, Backspace, Radieren, Neu } kind;
    int key = 0;
    QString text = {};
};

Step key(int index)
{
    // Builds a step that presses the key at `index` of Worttaste.
    return {Step::Key, index};
}
Step typed(const QString& text)
{
    return {Step::Type, 0, text};
}
const Step kBox{Step::Box};
const Step kEnter{Step::Enter};
const Step kBackspace{Step::Backspace};
const Step kRadieren{Step::Radieren};
const Step kNeu{Step::Neu};

void writeSquare(const QString& path, int side, Qt::GlobalColor colour)
{
    // Creates the folders first, since the picture may go into a new subfolder such as keys/40x40.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(path, "BMP")) << path.toStdString();
}

// The colour in the middle of the key's picture as it is drawn; none without a picture.
QColor pictureColour(const QToolButton* key)
{
    // The icon is drawn at the key's icon size. A key without a picture gives a null image and so
    // an invalid QColor, which the tests read as "no picture".
    const QImage shown = key->icon().pixmap(key->iconSize()).toImage();
    return shown.isNull() ? QColor() : shown.pixelColor(shown.rect().center());
}

TEST_F(FreeWritingTest, KeysTypingAndErasing)
{
    struct Case {
        bool capitals;
        std::vector<Step> steps;
        QString expected;
    };
    // Traced examples: key 22 "Sch sch" adds "sch", or "Sch" after the box. Key 25 adds a blank.
    // "@", "~" and Enter add nothing. After a typed "m" the following key 10 is small too, since a
    // typed letter clears the box without taking a capital. Backspace and "radieren" remove a
    // whole sound, so "Busch" loses "sch" and "mei" loses "ei". With capitals only, "schau" loses
    // "au" and then "sch", and "ß" stays as it is.
    const Case cases[] = {
        {false, {kBox, key(0), key(17)}, "Au"},
        {false, {key(22)}, "sch"},
        {false, {kBox, key(22)}, "Sch"},
        {false, {key(24), kBox, key(24)}, "chCh"},
        {false, {key(0), key(25), key(3)}, "a e"},
        {false, {typed("@"), kEnter, typed("ä"), typed("~")}, "ä"},
        {false, {kBox, typed("m"), key(10)}, "mm"},
        {false, {typed("Busch"), kBackspace}, "Bu"},
        {false, {typed("Busch"), kRadieren}, "Bu"},
        {false, {typed("mein"), kRadieren}, "mei"},
        {false, {typed("mein"), kRadieren, kBackspace}, "m"},
        {false, {kRadieren, typed("Hallo Max"), kNeu}, ""},
        {true, {key(20)}, "AU"},
        {true, {typed("m")}, "M"},
        {true, {typed("Straße"), key(1)}, "STRAßEB"},
        {true, {typed("öl")}, "ÖL"},
        {true, {key(22), key(20), kRadieren}, "SCH"},
        {true, {typed("schau"), kBackspace, kBackspace}, ""},
        {true, {typed("mein"), kRadieren}, "MEI"},
    };
    for (const Case& c : cases) {
        // -1 means capitals only and 0 means mixed keys. Each case starts a fresh form with its
        // own options.
        options.Buchstaben = c.capitals ? -1 : 0;
        writeOptions(options);
        Form1& f = start();
        QString trace;
        for (const Step& step : c.steps) {
            switch (step.kind) {
            case Step::Key: pressKey(step.key); break;
            case Step::Box: click(f.Gross1); break;
            case Step::Type: type(step.text); break;
            case Step::Enter: QTest::keyClick(&f, Qt::Key_Return); break;
            case Step::Backspace: QTest::keyClick(&f, Qt::Key_Backspace); break;
            case Step::Radieren: click(f.Loeschen); break;
            case Step::Neu: click(f.weiter); break;
            }
            // The trace lists each step's kind number and text for the failure message.
            trace += QString::number(step.kind) + step.text + " ";
        }
        EXPECT_EQ(text(), c.expected) << trace.toStdString() << " capitals " << c.capitals;
        EXPECT_EQ(f.WortName, c.expected);
        // Every case ends with the box cleared, whichever step came last.
        EXPECT_FALSE(f.Gross1->isChecked());
    }
}

TEST_F(FreeWritingTest, CapitalBoxIsClearedByTheFirstKey)
{
    Form1& f = start();
    click(f.Gross1);
    EXPECT_TRUE(f.Gross1->isChecked());
    // Ticking the box sets AktNummer to 1; pressing key 0 clears the box, sets AktNummer to 11 and
    // TransferCode to the capital "A".
    EXPECT_EQ(f.AktNummer, 1);
    pressKey(0);
    EXPECT_FALSE(f.Gross1->isChecked());
    EXPECT_EQ(f.AktNummer, 11);
    EXPECT_EQ(f.TransferCode, "A");
}

TEST_F(FreeWritingTest, KeyCaptionsWithAndWithoutCapitalsOnly)
{
    Form1& f = start();
    EXPECT_FALSE(f.Gross1->isHidden());
    EXPECT_EQ(f.Gross1->text(), "Großbuchstabe");
    // Mixed captions put two spaces between the capital and the small letter, except "Sch sch". "I
    // i " ends in a blank.
    const QStringList mixed{"A  a", "B  b", "D  d", "E  e", "F  f", "G  g", "H  h", "I  i ", "K  k",
                            "L  l", "M  m", "N  n", "O  o", "P  p", "R  r", "S  s", "T  t", "U  u",
                            "W  w", "Z  z", "Au  au", "Ei  ei", "Sch sch", "J  j", "-ch", "Leerzeichen"};
    const QStringList capitals{"A", "B", "D", "E", "F", "G", "H", "I", "K", "L", "M", "N", "O",
                               "P", "R", "S", "T", "U", "W", "Z", "AU", "EI", "SCH", "J", "-CH",
                               "Leerzeichen"};
    for (const bool capitalsOnly : {false, true}) {
        options.Buchstaben = capitalsOnly ? -1 : 0;
        writeOptions(options);
        // Each start replaces the form, so the captions come from the options just written.
        Form1& g = start();
        QStringList shown;
        for (QToolButton* key : g.Worttaste)
            shown << key->text();
        EXPECT_EQ(shown, capitalsOnly ? capitals : mixed);
        // With capitals only, the capital box has nothing to do and is hidden.
        EXPECT_EQ(g.Gross1->isHidden(), capitalsOnly);
    }
}

namespace {

// The capital box's box: what is drawn above the middle of the control, where its caption is not.
QSize capitalBoxDrawn(QCheckBox& box)
{
    // The top-left pixel is taken as the background. Every other pixel in the upper half widens
    // the bounding rectangle, starting from an empty one, so the result is the size of the drawn
    // box.
    const QImage image = box.grab().toImage();
    const QColor ground = image.pixelColor(0, 0);
    QRect drawn;
    for (int y = 0; y < image.height() / 2; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != ground)
                drawn |= QRect(x, y, 1, 1);
    return drawn.size();
}

} // namespace

// In "Vollbild" the box grows with the layout, as every other control does, and a click on its
// caption still ticks it.
TEST_F(FreeWritingTest, TheCapitalBoxGrowsWithTheLayoutAndTakesAClickOnItsCaption)
{
    Form1& f = start();
    const QSize normal = capitalBoxDrawn(*f.Gross1);
    // More than 5 pixels shows that a box was drawn at all.
    EXPECT_GT(normal.width(), 5);
    platform::setLayoutScale(2.25);
    const QSize scaled = capitalBoxDrawn(*f.Gross1);
    // A tolerance of 3 pixels absorbs rounding in the scaled drawing.
    EXPECT_NEAR(scaled.width(), normal.width() * 2.25, 3) << normal.width();
    EXPECT_NEAR(scaled.height(), normal.height() * 2.25, 3) << normal.height();
    // The click lands 4 pixels in from the bottom-left, on the caption rather than the box.
    QTest::mouseClick(f.Gross1, Qt::LeftButton, {}, QPoint(4, f.Gross1->height() - 4));
    EXPECT_TRUE(f.Gross1->isChecked());
}

// Vowels on top, consonants below; keys 1035 twips high.
TEST_F(FreeWritingTest, TheKeysTheTextAndTheCapitalBoxStandInTheirPlaces)
{
    Form1& f = start();
    struct Place {
        int left, top, width;
    };
    // The rows lie at tops 120, 1200 and 2280, 1080 twips apart. Key 10 is 781 wide, and keys 20
    // to 22 and the last two are wider than 770.
    const Place keys[] = {{120, 120, 770},   {960, 1200, 770},  {2640, 1200, 770}, {960, 120, 770},
                          {120, 2280, 770},  {1800, 1200, 770}, {6000, 1200, 770}, {3480, 120, 770},
                          {1800, 2280, 770}, {4320, 1200, 770}, {3480, 1200, 781}, {3480, 2280, 770},
                          {1800, 120, 770},  {960, 2280, 770},  {5160, 1200, 770}, {4320, 2280, 770},
                          {2640, 2280, 770}, {2640, 120, 770},  {120, 1200, 770},  {5160, 2280, 770},
                          {4320, 120, 1140}, {5520, 120, 1140}, {6720, 120, 1260}, {6000, 2280, 770},
                          {6840, 1200, 1020}, {8160, 1200, 1215}};
    ASSERT_EQ(f.Worttaste.size(), std::size(keys));
    for (std::size_t i = 0; i < std::size(keys); ++i)
        EXPECT_EQ(f.Worttaste[i]->geometry(), platform::twipsRect(keys[i].left, keys[i].top, keys[i].width, 1035))
            << "key " << i;
    EXPECT_EQ(f.Schrift->geometry(), platform::twipsRect(120, 3600, 7695, 2655));
    // The height of 1 only serves to get the top-left corner; the box's own height is not checked.
    EXPECT_EQ(f.Gross1->pos(), platform::twipsRect(8160, 120, 1215, 1).topLeft());
    EXPECT_EQ(f.Gross1->width(), platform::twipsToPixels(1215));
}

TEST_F(FreeWritingTest, SpaceBarAddsOneBlankAndClicksNothingWhateverHasTheFocus)
{
    // Written before the start, so the form reads this print button setting.
    writeBytes(printButtonFile(), " 1 \r\n");
    Form1& f = start();
    type("ab");
    for (QWidget* focus : std::initializer_list<QWidget*>{f.weiter, f.Gross1, f.Worttaste[0], f.Loeschen,
                                                          f.Command1, f.Ende, &f}) {
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Space);
    }
    // Each of the seven widgets takes one space, so "ab" gains seven blanks. None of them is
    // clicked: the box stays clear and nothing is printed.
    EXPECT_EQ(text(), "ab       ");
    EXPECT_FALSE(f.Gross1->isChecked());
    EXPECT_TRUE(f.loaded());
    EXPECT_TRUE(printer->log.isEmpty());
}

TEST_F(FreeWritingTest, WindowButtonsAndTeacherMenu)
{
    Form1& f = start();
    EXPECT_EQ(f.caption(), "QL Kritzlon ;   <F6> für Lehrermenü");
    EXPECT_EQ(f.weiter->text(), "Neu");
    EXPECT_EQ(f.Loeschen->text(), "radieren");
    EXPECT_EQ(f.Command1->text(), "Drucken");
    EXPECT_FALSE(f.Ende->isHidden());
    EXPECT_TRUE(f.Schrift->isReadOnly());
    EXPECT_EQ(f.heightTwips(), 6825);
    EXPECT_FALSE(f.menuBarVisible());

    // F6 works even while a key has the focus. The menu bar adds 270 twips, from 6825 to 7095.
    QTest::keyClick(f.Worttaste[3], Qt::Key_F6);
    EXPECT_EQ(f.heightTwips(), 7095);
    EXPECT_TRUE(f.menuBarVisible());
    EXPECT_FALSE(f.WFehler->isVisible());
    QStringList items;
    for (QAction* a : f.dasmenu->actions())
        if (a->isVisible())
            items << (a->isSeparator() ? "-" : a->text() + (a->isChecked() ? " [x]" : ""));
    EXPECT_EQ(items, (QStringList{"&Hilfe", "-", "&Lauttabelle drucken", "-", "Druckknopf &an",
                                  "Druckknopf a&us [x]"}));
    f.Hilfe->trigger();
    ASSERT_EQ(help->opened.size(), 1u);
    EXPECT_EQ(help->opened[0].second, 3);
    QTest::keyClick(&f, Qt::Key_F6);
    EXPECT_EQ(f.heightTwips(), 6825);
    EXPECT_FALSE(f.menuBarVisible());
}

TEST_F(FreeWritingTest, LoggedStartWritesNoLogAndHandsTheNameBack)
{
    // Logging is on in the options, yet ending this start writes no log.
    options.ProtSave = 1;
    writeOptions(options);
    const QString logs = appDataDir() + "/logs";
    QDir().mkpath(logs);
    Form1& f = start(QString("Q /p=\"%1\" /n=\"Max\"").arg(logs));
    type("Hallo");
    click(f.Ende);
    EXPECT_TRUE(platform::programEnded());
    EXPECT_EQ(state.LoggingOn, 0);
    EXPECT_EQ(QDir(logs).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
    // The launcher gets the pupil's name back.
    EXPECT_EQ(processes->commandLines(), QStringList{programDir() + "/startomo.exe /n=\"Max\""});
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(FreeWritingTest, WhatStartsAtTheEnd)
{
    const QString logs = appDataDir() + "/logs";
    QDir().mkpath(logs);
    const QString launcher = programDir() + "/startomo.exe";
    struct Case {
        QString line;
        int logging;
        int aufloesung;
        QStringList started;
    };
    // Traced: the launcher starts only when the line begins with "Q" and Aufloesung is 0. The name
    // goes with it only when logging is on, a /p folder is given and the name is well formed, with
    // its closing quote and without "..". A trailing " 03A" does not stop it.
    const Case cases[] = {
        {"Q", 1, 0, {launcher}},
        {"Q03A", 1, 0, {launcher}},
        {QString("Q /p=\"%1\" /n=\"Max\" 03A").arg(logs), 1, 0, {launcher + " /n=\"Max\""}},
        {QString("Q /p=\"%1\" /n=\"Max\"").arg(logs), 0, 0, {launcher}},
        {QString("Q /n=\"Max\"").arg(logs), 1, 0, {launcher}},
        {QString("Q /p=\"%1\" /n=\"../Max\"").arg(logs), 1, 0, {launcher}},
        {QString("Q /p=\"%1\" /n=\"Max").arg(logs), 1, 0, {launcher}},
        {QString("Q /p=\"%1\" /n=\"Max\"").arg(logs), 1, -1, {}},
        {"", 1, 0, {}},
        {"x /n=\"Max\"", 1, 0, {}},
    };
    for (const Case& c : cases) {
        options.ProtSave = c.logging;
        options.Aufloesung = c.aufloesung;
        writeOptions(options);
        processes->started.clear();
        Form1& f = start(c.line);
        EXPECT_FALSE(state.TaskMode) << c.line.toStdString();
        EXPECT_FALSE(f.Ende->isHidden());
        EXPECT_FALSE(f.M_Ende->isVisible());
        // Closing is allowed in every case.
        EXPECT_TRUE(f.close()) << c.line.toStdString();
        EXPECT_EQ(processes->commandLines(), c.started) << c.line.toStdString();
    }
    // Neither log location gets a file.
    EXPECT_FALSE(QFile::exists(dataDir() + "/Protokoll.txt"));
    EXPECT_FALSE(QFile::exists(logs + "/Protokoll_2"));
}

TEST_F(FreeWritingTest, BackdropStandsBehindTheWindowUntilItCloses)
{
    // -1 turns the backdrop on, which also selects the "Top" help file.
    options.HGrund = -1;
    writeOptions(options);
    Form1& f = start();
    EXPECT_TRUE(platform::formLoaded("Hintergrund"));
    EXPECT_EQ(state.HelpFile, programDir() + "/Ratgebix_Top.chm");
    EXPECT_TRUE(f.close());
    EXPECT_FALSE(platform::formLoaded("Hintergrund"));
}

TEST_F(FreeWritingTest, OwnKeyPicturesHideTheKeysWithoutOne)
{
    options.Opt_AnlautKritzlon = 1;
    writeOptions(options);
    const QString folder = programDir() + "/Anlaut/Kritzlon/";
    for (const char* sound : {"a", "M", "sch", "Ch"})
        writePicture(folder + sound + ".bmp");
    Form1& f = start();
    QList<int> shown;
    for (int i = 0; i < int(f.Worttaste.size()); ++i)
        if (!f.Worttaste[std::size_t(i)]->isHidden())
            shown << i;
    // Only keys 0 ("a"), 10 ("M"), 22 ("sch") and 24 ("Ch") have pictures; key 25, the space,
    // always shows.
    EXPECT_EQ(shown, (QList<int>{0, 10, 22, 24, 25}));
    EXPECT_FALSE(f.Worttaste[0]->icon().isNull());
    EXPECT_EQ(f.Worttaste[25]->text(), "Leerzeichen");
    EXPECT_TRUE(messages->shown.empty());
    pressKey(10);
    EXPECT_EQ(text(), "m");

    // A file that is no picture leaves its key shown and brings one message.
    writeBytes(folder + "e.bmp", "no picture");
    start();
    EXPECT_FALSE(form->Worttaste[3]->isHidden());
    EXPECT_EQ(messages->texts(),
              QStringList{"Die Bilder für die Anlauttabelle konnten nicht fehlerfrei geladen werden!"});
}

TEST_F(FreeWritingTest, WithoutOption9EveryKeyShows)
{
    // A picture alone does not hide keys; without the option every key shows.
    writePicture(programDir() + "/Anlaut/Kritzlon/a.bmp");
    Form1& f = start();
    for (QToolButton* key : f.Worttaste)
        EXPECT_FALSE(key->isHidden()) << key->objectName().toStdString();
}

// The keys' tags are in small letters, the build's pictures named with capitals: a key shows the
// rendered copy at its own size, else the full-size picture scaled to it, else none.
TEST_F(FreeWritingTest, KeysShowTheDesignPicturesWhateverTheCaseOfTheirNames)
{
    writeSquare(programDir() + "/keys/40x40/A.bmp", 40, Qt::red);
    writeSquare(programDir() + "/keys/A.bmp", 100, Qt::yellow);
    writeSquare(programDir() + "/keys/SCH.bmp", 100, Qt::blue);
    writeSquare(programDir() + "/keys/40x40/Au.bmp", 40, Qt::green);
    Form1& f = start();
    // Key 0 takes the red 40x40 copy over the yellow full-size picture.
    EXPECT_EQ(pictureColour(f.Worttaste[0]), QColor(Qt::red));
    EXPECT_EQ(pictureColour(f.Worttaste[22]), QColor(Qt::blue));
    // Key 22 has only the 100-pixel picture, scaled down to 40x40.
    EXPECT_EQ(f.Worttaste[22]->icon().pixmap(f.Worttaste[22]->iconSize()).size(), QSize(40, 40));
    EXPECT_EQ(pictureColour(f.Worttaste[20]), QColor(Qt::green));
    // Key 1 has no file, so it shows no picture.
    EXPECT_FALSE(pictureColour(f.Worttaste[1]).isValid());
    EXPECT_TRUE(f.Worttaste[25]->icon().isNull());
}

} // namespace
