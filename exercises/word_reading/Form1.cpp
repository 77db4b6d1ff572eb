// SPDX-FileCopyrightText: 2026 Tavoro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/word_reading/Form1.h"

#include "exercises/common/Answers.h"

#include "framework/ProtokollClass.h"

#include "platform/forms/timer.h"
#include "platform/forms/twips.h"

namespace word_reading {

namespace {

// Side of each square picture button in twips, used for both its width and its height.
constexpr int kPictureTwips = 1695;
// Length of the pause after an answered click; Bild_Click starts it and Zeit_Timer ends it.
constexpr int kPauseMs = 3000;

ExerciseConfig readingConfig()
{
    return {.program = QStringLiteral("lesolum"),
            .appTitle = QStringLiteral("QL Lesolum"),
            .logTitle = QStringLiteral("Lesolum"),
            .helpMapId = 6,
            .backdropController = true};
}

// The icon is 8 pixels smaller than the button in each direction, so it sits inside the button's
// border; it is sized from the button's current size, so the button must already have its
// geometry.
void setButtonPicture(QPushButton* button, const QString& path)
{
    button->setIcon(platform::pictureIcon(path));
    button->setIconSize(button->size() - QSize(8, 8));
}

} // namespace

Form1::Form1(ExerciseState& s) : ExerciseForm(s, readingConfig())
{
    setCaption(QStringLiteral("QL Lesolum ;   <F6> für Lehrermenü"));
    setClientSizeTwips(9375, 5940);
    addControls();
    addMenus();
}

Form1::~Form1() = default;

void Form1::addControls()
{
    // Button i takes column (i - 1) % 5, and every button after the fifth goes to the second row:
    // i = 7 gets left 2040 and top 2040.
    static constexpr int kLefts[] = {240, 2040, 3840, 5640, 7440};
    // Slot 0 stays null so that Bild is indexed from 1, like the index Bild_Click receives and the
    // 1-based loops below.
    Bild.push_back(nullptr);
    for (int i = 1; i <= ReadingSet::kWords; ++i) {
        const int left = kLefts[(i - 1) % 5];
        const int top = i <= 5 ? 240 : 2040;
        Bild.push_back(addButton(QStringLiteral("Bild(%1)").arg(i),
                                 {left, top, kPictureTwips, kPictureTwips}, QString(),
                                 [this, i] { Bild_Click(i); }));
    }
    Anzeige = addLabel(QStringLiteral("Anzeige"), {2280, 4260, 4695, 1095});
    platform::setControlFont(Anzeige, QStringLiteral("Arial"), 39.75, true);
    Anzeige->setAlignment(Qt::AlignCenter);
    addMarks({240, 3960, 1710, 1710});
    addEndButton({7320, 4440, 1695, 735});
    // Bild_Click enables this timer and Zeit_Timer disables it on its first tick, so it fires once
    // per answered click.
    Zeit = addTimer(QStringLiteral("Zeit"), kPauseMs, [this] { Zeit_Timer(); });
}

void Form1::addMenus()
{
    Hilfe->setShortcut(QKeySequence(Qt::Key_F1));
    addTeacherSeparator();
    addLevelItems([this] { WLeicht_Click(); }, [this] { WSchwer_Click(); }, [this] { WAlle_Click(); },
                  [this] { WEigene_Click(); });
    // WAlle starts as the checked level, and the WFehler item is relabelled because its click only
    // starts a new set.
    WAlle->setChecked(true);
    WFehler->setText(QStringLiteral("Weiter"));
}

void Form1::startExercise()
{
    // Each choice leads through builtInLevel or WEigene_Click into Weiter, which builds the first
    // set.
    askWordLevel([this] { WLeicht_Click(); }, [this] { WSchwer_Click(); }, [this] { WAlle_Click(); },
                 [this] { WEigene_Click(); });
}

void Form1::builtInLevel(QAction* item, ReadingSet::Level level)
{
    checkLevel(item);
    set.useBuiltInWords(level);
    Weiter();
}

void Form1::WAlle_Click()
{
    builtInLevel(WAlle, ReadingSet::Level::All);
}

void Form1::WLeicht_Click()
{
    builtInLevel(WLeicht, ReadingSet::Level::Easy);
}

void Form1::WSchwer_Click()
{
    builtInLevel(WSchwer, ReadingSet::Level::Hard);
}

void Form1::WEigene_Click()
{
    checkLevel(WEigene);
    // When the own pictures cannot be used, Weiter is not called here; fallBackToBuiltInWords
    // receives WAlle_Click to continue with.
    if (!set.useOwnPictures(QStringLiteral("EigeneBilder/Lesolum"))) {
        fallBackToBuiltInWords(OwnPicturesShortage::TooFew, [this] { WAlle_Click(); });
        return;
    }
    Weiter();
}

void Form1::WFehler_Click()
{
    Weiter();
}

// A new set chosen during the pause after a click leaves the pause running: the pictures stay
// disabled until it ends.
void Form1::Weiter()
{
    set.newSet(state.options.capitalsOnly());
    set.arrange(arrangement());
    showPictures();
    showMark(exercise::Mark::None);
    // The counters start again at zero for every new set, so a block result counts only this set's
    // tasks.
    state.TasksDone = 0;
    state.WrongFirst = 0;
    presentWord();
}

std::array<int, ReadingSet::kWords> Form1::arrangement()
{
    // The arranger is refilled for kWords values, and its 1-based values are copied into the
    // 0-based array passed to set.arrange.
    arranger.ZufallsZahl(ReadingSet::kWords);
    std::array<int, ReadingSet::kWords> order{};
    for (int k = 1; k <= ReadingSet::kWords; ++k)
        order[static_cast<std::size_t>(k - 1)] = arranger.Zahl(k);
    return order;
}

void Form1::showPictures()
{
    for (int k = 1; k <= ReadingSet::kWords; ++k) {
        QPushButton* picture = Bild[static_cast<std::size_t>(k)];
        setButtonPicture(picture, set.pictureAt(k));
        // The tag travels with the button, and Bild_Click hands it to set.click, so the set
        // identifies a picture by its tag and not by the button's position.
        platform::setTag(picture, set.tagAt(k));
    }
}

void Form1::enablePictures()
{
    for (int k = 1; k <= ReadingSet::kWords; ++k)
        Bild[static_cast<std::size_t>(k)]->setEnabled(true);
}

void Form1::presentWord()
{
    Anzeige->setText(set.currentWord());
    exercise::newTask(Proto(), set.currentWord());
}

void Form1::Bild_Click(int index)
{
    QPushButton* clicked = Bild[static_cast<std::size_t>(index)];
    const ReadingSet::Click click = set.click(platform::tag(clicked));
    // An ignored click returns before anything changes, leaving the pictures enabled and the timer
    // off.
    if (click.answer == ReadingSet::Answer::Ignored)
        return;
    const bool right = click.answer == ReadingSet::Answer::Right;
    markAnswer(right);
    if (right) {
        exercise::countTask(state, click.wrongFirst);
        if (!set.finished()) {
            exercise::newTask(Proto(), set.currentWord());
        }
    }
    // Only the clicked picture stays enabled, so no second answer can be given during the pause;
    // the displayed word changes only when the pause ends.
    for (int k = 1; k <= ReadingSet::kWords; ++k)
        Bild[static_cast<std::size_t>(k)]->setEnabled(k == index);
    Zeit->setEnabled(true);
}

void Form1::Zeit_Timer()
{
    // The timer is disabled first, which makes each pause a single tick.
    Zeit->setEnabled(false);
    set.endPause();
    enablePictures();
    showMark(exercise::Mark::None);
    showBlockResultWhenDue(ReadingSet::kWords);
    if (set.finished()) {
        Anzeige->clear();
        // After the last word, the display is cleared and a new set is started in place of the old
        // one.
        Weiter();
    } else {
        // The set moved on to the next word when the right answer was clicked; this shows that
        // word only now.
        Anzeige->setText(set.currentWord());
    }
}

} // namespace word_reading
