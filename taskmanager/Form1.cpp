// SPDX-FileCopyrightText: 2026 Tavoro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "taskmanager/Form1.h"

#include "taskmanager/Form2.h"
#include "taskmanager/Namen.h"
#include "taskmanager/PackageOptions.h"

#include "framework/TRAVEK.h"

#include "framework/pupils/Man_NamenAnzeigen.h"
#include "framework/pupils/Man_Protokolle.h"
#include "framework/pupils/PupilNames.h"

#include "platform/files.h"
#include "platform/forms/end.h"
#include "platform/services.h"

#include <QDir>

namespace taskmanager {

// Builds only the controls. Settings, set names and folders come later in Form_Load, so until init
// renames them the set items keep the captions "Nr. 1 :" and so on.
Form1::Form1(TaskManagerState& state) : platform::Form(QStringLiteral("Form1")), state_(state)
{
    setCaption(QStringLiteral("QL Pensumo"));
    setMinimizeBox(false);   // added at start-up unless the backdrop is shown
    QMenu* Zusammen = addMenu(QStringLiteral("Zusammen"), QStringLiteral("Aufgabenzusammenstellung"));
    // Each click passes the 1-based set number, so item Nr[0] selects set 1. setItems_ collects
    // the items so that Nr_Click can tick the chosen one through it.
    for (int i = 0; i < kSetCount; ++i) {
        Nr[i] = setItems_.add(addMenuItem(Zusammen, QStringLiteral("Nr%1").arg(i + 1),
                                          QStringLiteral("Nr. %1 :").arg(i + 1), [this, i] { Nr_Click(i + 1); }));
    }
    QMenu* Einstell = addMenu(QStringLiteral("Einstell"), QStringLiteral("Optionen"));
    addMenuItem(Einstell, QStringLiteral("Einstellungen"), QStringLiteral("Einstellungen"),
                [this] { Einstellungen_Click(); });
    addMenuItem(Einstell, QStringLiteral("Anzeigen"), QStringLiteral("Protokolle anzeigen"),
                [this] { Anzeigen_Click(); });
    addMenuItem(Einstell, QStringLiteral("NamenAnz"), QStringLiteral("Namen anzeigen und löschen"),
                [this] { NamenAnz_Click(); });
    // The button rectangles below use the same units as this client size. All three buttons start
    // at left 405 and are 2655 wide, stacked down the 3585-high area; the last one ends at 2520 +
    // 735 = 3255.
    setClientSizeTwips(3465, 3585);

    Command1 = addButton(QStringLiteral("Command1"), QRect(405, 240, 2655, 1215), QStringLiteral("Los geht's"),
                         [this] { Command1_Click(); });
    CB_Name = addButton(QStringLiteral("CB_Name"), QRect(405, 1680, 2655, 735), QStringLiteral("Name eingeben"),
                        [this] { CB_Name_Click(); });
    // Shown again only by askNameWhenLogging, and only when logging is on.
    CB_Name->hide();
    // No caption here; Form_Load gives it a picture once AppPath is known.
    EndeKnopf = addButton(QStringLiteral("EndeKnopf"), QRect(405, 2520, 2655, 735), {},
                          [this] { EndeKnopf_Click(); });
    for (QPushButton* button : {Command1, CB_Name})
        platform::setControlFont(button, QStringLiteral("Arial"), 14.25, true);
}

Form1::~Form1() = default;

void Form1::Form_Load()
{
    // AppPath is read first because the end picture, manager.ini and the default name list are all
    // found under it.
    state_.AppPath = TRAVEK::AppPath();
    moveTwips(0, 0);
    EndeKnopf->setIcon(platform::pictureIcon(state_.AppPath + QStringLiteral("/design/ende.png")));
    // The icon is as big as the button, so the picture fills it.
    EndeKnopf->setIconSize(EndeKnopf->size());
    // readPackage sets state_.PackageDir and removes the leftovers before prepareFolders and init
    // touch the files in it.
    const MainWindowDisplayOptions display = readPackage();
    prepareFolders();
    display_.setUp(display, MainWindowDisplay::Placement::Keep);
    init();
    // With logging on, the window is shown before the name is asked, so the name dialog comes up
    // over it.
    if (state_.settings.loggingOn()) {
        show();
        askNameWhenLogging();
    }
}

MainWindowDisplayOptions Form1::readPackage()
{
    const QString managerSource = state_.AppPath + QStringLiteral("/manager.ini");
    // Any read error ends the program. An empty file gives an empty package code.
    const platform::TextFile source = platform::readTextFile(managerSource);
    platform::endOnError(source.error);
    const QString code = source.lines.isEmpty() ? QString() : readField(source.lines.first());
    const PackageInfo package = packageInfo(code);
    QStringList levels{QStringLiteral("DA Ravezure")};
    // A package folder "X" gives the levels "DA Ravezure" and "X". A package without a folder uses
    // "DA Ravezure" itself.
    if (!package.folder.isEmpty())
        levels << package.folder;
    state_.PackageDir = TRAVEK::MakeDataFolder(levels);
    // Only the "PL" package gets the extra "Ornifant" subfolder.
    if (code == QLatin1String("PL"))
        QDir().mkpath(state_.PackageDir + QStringLiteral("/Ornifant"));
    removeSaveLeftovers(code, package);
    // The options are loaded only after the leftovers are gone from the same folder.
    return loadPackageOptions(package, state_.PackageDir, state_.AppPath);
}

// What the task manager rewrites in its package folder.
void Form1::removeSaveLeftovers(const QString& code, const PackageInfo& package) const
{
    QStringList files = assignmentResultsFiles(code, state_.PackageDir);
    files << state_.managerFile() << state_.logFolder() + QStringLiteral("/Namen.ini");
    // An empty name is skipped, since appending it would name the package folder itself rather
    // than a file.
    for (const QString& options : {package.optionsFile, package.optionsBackup})
        if (!options.isEmpty())
            files << state_.PackageDir + QLatin1Char('/') + options;
    platform::removeSaveLeftovers(files);
}

void Form1::prepareFolders()
{
    const QString defaultNames = state_.AppPath + QStringLiteral("/Protokoll/Namen.ini");
    // Without its name list and task sets the start-up cannot go on.
    platform::FileError error = PupilNames::ensureNameList(state_.logFolder(), defaultNames);
    // An existing, non-empty manager file is kept. The copy from the program's manager.ini is
    // skipped once the name list has failed, so the first error is the one shown.
    if (!error.failed() && platform::fileMissingOrEmpty(state_.managerFile()))
        error = platform::copyFileKeepingTime(state_.AppPath + QStringLiteral("/manager.ini"), state_.managerFile());
    if (error.failed()) {
        platform::msgBox(error.message);
        platform::End();
    }
}

void Form1::init()
{
    // On a read error the message is shown and the settings, captions and active programs stay as
    // they were.
    const ManagerRead file = readManagerFile(state_.managerFile());
    if (file.error.failed()) {
        platform::msgBox(file.error.message);
        return;
    }
    state_.settings = file.settings;
    for (int i = 0; i < kSetCount; ++i)
        Nr[i]->setText(QStringLiteral("Nr. %1: ").arg(i + 1) + state_.settings.sets[i].name);
    const int active = state_.settings.activeSet;
    // Nr_Click indexes sets[set - 1], so an active set outside 1..kSetCount, such as 0, selects
    // nothing.
    if (active >= 1 && active <= kSetCount)
        Nr_Click(active);
}

void Form1::Nr_Click(int set)
{
    // The set is 1-based. The choice is saved at once, so even init's reselection rewrites it.
    state_.settings.activeSet = set;
    MenuInit();
    setItems_.check(Nr[set - 1]);
    AktivSave();
}

void Form1::MenuInit()
{
    // Needs activeSet in 1..kSetCount, which init and the menu items keep.
    const TaskSet& set = state_.settings.sets[state_.settings.activeSet - 1];
    for (int p = 0; p < kPositions; ++p)
        state_.active[p] = resolveProgram(state_.settings.Programmpaket, set.indices[p], state_.AppPath);
}

void Form1::AktivSave()
{
    if (const auto error = saveActiveSet(state_.managerFile(), state_.settings.activeSet); error.failed())
        platform::msgBox(error.message);
}

void Form1::Command1_Click()
{
    const bool logging = state_.settings.loggingOn();
    if (logging && state_.PupilName.isEmpty())
        CB_Name_Click();
    // The name dialog may close without a name; then nothing runs.
    if (logging && state_.PupilName.isEmpty())
        return;
    // The window stays disabled for the length of the run, so it takes no second start meanwhile.
    setEnabled(false);
    // Without logging the run gets an empty log path.
    const QString taskLog = logging ? PupilNames::logFilePath(state_.logFolder(), state_.PupilName) : QString();
    TaskRun(state_.settings.Programmpaket, state_.PackageDir)
        .run(state_.active, state_.settings.allowedErrors, taskLog);
    setEnabled(true);
    activateWindow();
    Command1->setFocus();
}

void Form1::askNameWhenLogging()
{
    CB_Name->setVisible(state_.settings.loggingOn());
    if (state_.settings.loggingOn() && state_.PupilName.isEmpty())
        CB_Name_Click();
}

void Form1::CB_Name_Click()
{
    Namen entry(state_.logFolder(), state_.PupilName);
    // Callers read state_.PupilName afterwards to see whether a name was given.
    entry.showModal();
}

void Form1::Einstellungen_Click()
{
    {
        // The braces end the editor before init rereads the manager file the editor may have
        // changed.
        Form2 editor(state_);
        editor.showModal();
    }
    init();
    askNameWhenLogging();
    // Forgetting the name means that switching logging on later asks for one again.
    if (!state_.settings.loggingOn())
        state_.PupilName.clear();
}

void Form1::Anzeigen_Click()
{
    Man_Protokolle::Setup setup;
    setup.formName = QStringLiteral("Protokolle");
    setup.folder = state_.logFolder();
    // The viewer does not create the log folder.
    setup.createFolder = false;
    setup.clientWidth = 8055;
    setup.textWidth = 5175;
    Man_Protokolle viewer(setup);
    viewer.showModal();
}

void Form1::NamenAnz_Click()
{
    {
        // The braces end the list before its result is checked. If it left PupilName empty, a new
        // name is asked for.
        Man_NamenAnzeigen list(QStringLiteral("NamenAnzeigen"), state_.logFolder(), {}, state_.PupilName);
        list.showModal();
    }
    if (state_.settings.loggingOn())
        askNameWhenLogging();
}

void Form1::EndeKnopf_Click()
{
    unload();
    platform::End();
}

bool Form1::Form_QueryUnload(platform::UnloadMode)
{
    // Closing is always allowed.
    return true;
}

void Form1::Form_Unload()
{
    // The display prepared in Form_Load is torn down on unload.
    display_.tearDown();
}

} // namespace taskmanager
