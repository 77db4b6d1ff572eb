// SPDX-FileCopyrightText: 2026 Tavoro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/free_writing/Form1.h"

#include "exercises/free_writing/FreeWritingKeyboard.h"
#include "exercises/free_writing/FreeWritingPrinting.h"

#include "exercises/common/InitialSoundKeys.h"
#include "exercises/common/SettingsNumberFile.h"

#include "platform/forms/application.h"
#include "platform/forms/events.h"
#include "platform/forms/scaling.h"
#include "platform/forms/twips.h"

#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QToolButton>

namespace free_writing {

namespace {

// Compared with the key code in Form_KeyDown, where the space bar appends a blank and is set to 0
// so the base class never sees it.
constexpr int kSpace = 32;
// Compared with the character code in Form_KeyPress, where it erases like the "Löschen" button.
constexpr int kBackspace = 8;

// Made anew for each form. No scratch file, assignments, results log or tasks are used, and the
// constructor sizes the window from smallHeight.
ExerciseConfig freeWritingConfig()
{
    return {.program = QStringLiteral("Kritzlon"),
            .appTitle = QStringLiteral("QL Kritzlon"),
            .logTitle = QStringLiteral("Kritzlon"),
            .helpMapId = 3,
            .smallHeight = 6825,
            .largeHeight = 7095,
            .scratch = ExerciseConfig::ScratchFile::None,
            .assignments = false,
            .resultsLog = false,
            .tasks = false};
}

// Spelled "Zeitpunkt" here, unlike the suite's kSettingsLockedMessage: both are intended.
const char* const kPrintButtonLockedMessage =
    "Ich konnte die Programmeinstellungen nicht laden. Eventuell werden diese momentan geändert. "
    "Versuchen Sie, das Programm zu einem späteren Zeitpunkt noch einmal zu starten.";

// "options3.ini": the print button, 0 (hidden, also for an empty file) or 1 (shown).
SettingsNumberFile printButtonFile()
{
    // Made anew on each use, so loadProgramSettings and setPrintButton read and save under the
    // same name, default and locked-file message.
    return {QStringLiteral("options3.ini"), 0, QString::fromUtf8(kPrintButtonLockedMessage)};
}

// The capital box is narrower than its caption: its box stands above the caption, centred.
class BoxAboveCaption : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    // Puts the indicator square centred above the middle line and the caption in the lower half.
    // For a 0..79 by 0..69 rect with a 13-pixel indicator, the centre is (39, 34): the box spans x
    // 33..45 and y 19..31, and the caption starts at y 36 with height 33.
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        const QRect all = option->rect;
        // Used for both the width and the height, so the indicator stays square.
        const int side = pixelMetric(PM_IndicatorWidth, option, widget);
        switch (element) {
        case SE_CheckBoxIndicator:
            return {all.center().x() - side / 2, all.center().y() - side - 2, side, side};
        case SE_CheckBoxContents:
        case SE_CheckBoxFocusRect:
            return {all.left(), all.center().y() + 2, all.width(), all.height() / 2 - 2};
        // The whole widget takes clicks, so a click on the caption toggles the box too.
        case SE_CheckBoxClickRect:
            return all;
        default:
            return QProxyStyle::subElementRect(element, option, widget);
        }
    }
};

// Checking it makes the next key give its capital form. clearCapitalBox unchecks it after every
// typed piece, so it covers only one letter.
class CapitalBox : public QCheckBox {
public:
    explicit CapitalBox(QWidget* parent) : QCheckBox(QStringLiteral("Großbuchstabe"), parent)
    {
        // Over the program's own style, so that the box grows with the layout in "Vollbild".
        auto* layout = new BoxAboveCaption(platform::newScaledStyle());
        // setStyle does not take ownership of the style, so the box parents it to be deleted along
        // with itself.
        layout->setParent(this);
        setStyle(layout);
    }

protected:
    // Draws only the indicator and the caption. option.rect is put back to the whole widget before
    // the second lookup, because subElementRect derives both rects from it.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QRect all = option.rect;
        option.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, this);
        option.rect = all;
        painter.drawText(style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this),
                         Qt::AlignHCenter | Qt::AlignTop, text());
    }
};

} // namespace

Form1::Form1(ExerciseState& s) : ExerciseForm(s, freeWritingConfig())
{
    setCaption(QStringLiteral("QL Kritzlon ;   <F6> für Lehrermenü"));
    // The window is 9600 twips wide and its height comes from the config's smallHeight.
    setGeometryTwips(0, 0, 9600, config.smallHeight);
    addKeys();
    addControls();
    addMenus();
}

Form1::~Form1() = default;

void Form1::addKeys()
{
    // Each key's rectangle comes from the table's left, top and width with one shared key height.
    // The click hands the key's table index on to Worttaste_Click.
    Worttaste = initial_sound_keys::addKeys(
        *this, kFreeWritingKeys,
        [](const FreeWritingKey& key) { return QRect(key.left, key.top, key.width, kFreeWritingKeyHeight); },
        [this](int index) { Worttaste_Click(index); });
}

void Form1::addControls()
{
    Schrift = addMultiLineTextBox(QStringLiteral("Schrift"), {120, 3600, 7695, 2655});
    platform::setControlFont(Schrift, QStringLiteral("Arial"), 21.75, true);
    // The text changes only through the keys.
    Schrift->setReadOnly(true);
    // Without text interaction or focus the box cannot be typed into or selected, so keys and the
    // form's key handlers are the only way in.
    Schrift->setTextInteractionFlags(Qt::NoTextInteraction);
    Schrift->setFocusPolicy(Qt::NoFocus);
    // WortName mirrors the box's text, which showText rewrites after every change.
    platform::onEvent(Schrift, &QTextEdit::textChanged, this, [this] { Schrift_Change(); });
    Gross1 = new CapitalBox(client());
    Gross1->setObjectName(QStringLiteral("Groß1"));
    Gross1->setGeometry(platform::twipsRect(8160, 120, 1215, 1035));
    // stateChanged also fires when clearCapitalBox unchecks a checked box, so Gross1_Click runs
    // then as well. An unchecked box stays silent.
    platform::onEvent(Gross1, &QCheckBox::stateChanged, this, [this] { Gross1_Click(); });
    Loeschen = addButton(QStringLiteral("Löschen"), {8160, 2280, 1215, 735}, QStringLiteral("radieren"),
                         [this] { Loeschen_Click(); });
    weiter = addButton(QStringLiteral("weiter"), {8160, 3600, 1215, 735}, QStringLiteral("Neu"),
                       [this] { weiter_Click(); });
    Command1 = addButton(QStringLiteral("Command1"), {8160, 4440, 1215, 735}, QStringLiteral("Drucken"),
                         [this] { Command1_Click(); });
    // Stays hidden until setPrintButton(1) shows it.
    Command1->hide();
    for (QWidget* control : std::initializer_list<QWidget*>{Loeschen, weiter, Command1})
        platform::setControlFont(control, QStringLiteral("Arial"), 9.75, true);
    platform::setControlFont(Gross1, QStringLiteral("Arial"), 8, true);
    addEndButton({8160, 5520, 1215, 735});
}

void Form1::addMenus()
{
    addTeacherSeparator();
    Drucken1 = addTeacherItem(QStringLiteral("Drucken1"), QStringLiteral("&Lauttabelle drucken"),
                              [this] { Drucken1_Click(); });
    addTeacherSeparator();
    // printButtonItems_ keeps the check mark on either Dan or Daus through setPrintButton.
    Dan = printButtonItems_.add(
        addTeacherItem(QStringLiteral("Dan"), QStringLiteral("Druckknopf &an"), [this] { Dan_Click(); }));
    Daus = printButtonItems_.add(
        addTeacherItem(QStringLiteral("Daus"), QStringLiteral("Druckknopf a&us"), [this] { Daus_Click(); }));
}

void Form1::loadProgramSettings()
{
    // The value is only stored here; startExercise applies it to the button and the menu.
    Druckknopf = printButtonFile().read(state.DataDir);
}

void Form1::startExercise()
{
    // Rebuilt at each start, so a change of the capitals-only option takes effect.
    text_ = FreeText(state.options.capitalsOnly());
    // Any value other than 1 or 0 leaves the button and the menu as they are and saves nothing.
    if (Druckknopf == 1)
        Dan_Click();
    else if (Druckknopf == 0)
        Daus_Click();
    if (state.options.capitalsOnly())
        showCapitalCaptions();
    if (state.options.ownKeyPicturesKritzlon())
        loadOwnKeyPictures();
    // Starts on empty text with small letters chosen.
    weiter_Click();
}

void Form1::showCapitalCaptions()
{
    // Only keys before kSpaceKey get capital captions; the space key and those after it keep
    // theirs.
    for (int i = 0; i < kSpaceKey; ++i)
        Worttaste[static_cast<std::size_t>(i)]->setText(
            QString::fromUtf8(kFreeWritingKeys[static_cast<std::size_t>(i)].capitalsCaption));
    Gross1->hide();
}

void Form1::loadOwnKeyPictures()
{
    // Only the letter keys are passed. The returned flags are not needed here.
    initial_sound_keys::loadOwnPictures(
        {Worttaste.begin(), Worttaste.begin() + kSpaceKey}, QStringLiteral("Kritzlon"),
        QStringLiteral("Die Bilder für die Anlauttabelle konnten nicht fehlerfrei geladen werden!"));
}

void Form1::Worttaste_Click(int index)
{
    // at() throws on an index outside the key table.
    const FreeWritingKey& key = kFreeWritingKeys.at(static_cast<std::size_t>(index));
    // Only AktNummer == 1 gives the capital form. With the box checked, AktNummer is 1 and the key
    // gives the capital; ++ makes it 2, and unchecking sets it back to 11. With the box already
    // unchecked, it grows to 12, 13 and so on, which still gives small forms.
    TransferCode = QString::fromUtf8(AktNummer == 1 ? key.capital : key.small);
    append(TransferCode);
    ++AktNummer;
    clearCapitalBox();
}

void Form1::Gross1_Click()
{
    // Any value but 1 means the small form; 11 is the value used for it.
    AktNummer = Gross1->isChecked() ? 1 : 11;
}

void Form1::clearCapitalBox()
{
    // A change of the box runs its click handler, which sets the small form.
    Gross1->setChecked(false);
}

void Form1::Form_KeyPress(int& keyAscii)
{
    // Backspace erases, then falls through to have its code set to 0.
    if (keyAscii == kBackspace) {
        Loeschen_Click();
    } else if (FreeText::typeable(keyAscii)) {
        append(platform::characterText(keyAscii));
        clearCapitalBox();
        // A typeable character returns with its code unchanged. Every other code is set to 0
        // below.
        return;
    }
    keyAscii = 0;
}

void Form1::Form_KeyDown(int& keyCode, int shift)
{
    // The space is taken at key down; all other keys go to the base class's key handling.
    if (keyCode == kSpace) {
        append(QStringLiteral(" "));
        keyCode = 0;
        return;
    }
    ExerciseForm::Form_KeyDown(keyCode, shift);
}

void Form1::Loeschen_Click()
{
    // showText rewrites the box after the removal, and the capital choice is dropped.
    text_.erase();
    showText();
    clearCapitalBox();
}

void Form1::weiter_Click()
{
    // Small form, unchecked box and empty text for a new piece of writing. WortName is cleared
    // last, after showText's textChanged has set it.
    AktNummer = 11;
    clearCapitalBox();
    text_.clear();
    showText();
    WortName.clear();
}

void Form1::Schrift_Change()
{
    WortName = Schrift->toPlainText();
}

void Form1::append(const QString& piece)
{
    text_.append(piece);
    showText();
}

void Form1::showText()
{
    Schrift->setPlainText(text_.text());
    // setPlainText scrolls back to the top, so the box is scrolled down to keep the newest line
    // visible.
    Schrift->verticalScrollBar()->setValue(Schrift->verticalScrollBar()->maximum());
}

void Form1::Dan_Click()
{
    setPrintButton(1);
}

void Form1::Daus_Click()
{
    setPrintButton(0);
}

// Saves the flag on every call, including the calls from startExercise that apply the stored
// value.
void Form1::setPrintButton(int flag)
{
    Druckknopf = flag;
    Command1->setVisible(flag == 1);
    printButtonItems_.check(flag == 1 ? Dan : Daus);
    printButtonFile().save(state.DataDir, Druckknopf);
}

void Form1::Command1_Click()
{
    printText(*this);
}

void Form1::Drucken1_Click()
{
    printSoundTables(*this);
}

} // namespace free_writing
