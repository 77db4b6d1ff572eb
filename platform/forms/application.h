// SPDX-FileCopyrightText: 2026 Tavoro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/helper_thread.h"

#include <QApplication>
#include <QThreadPool>

#include <functional>
#include <initializer_list>
#include <optional>

namespace platform {

namespace detail {
// Loads the font library's configuration on a thread of its own from the program's first moment,
// while the toolkit connects to the X server: that configuration is most of what the font
// database's first fill takes. A base, so that it begins before the toolkit does.
class FontConfigurationLoad {
protected:
    FontConfigurationLoad();
    // Waits until the configuration is loaded, or at once where no thread loads it.
    void awaitFontConfiguration() { load_.reset(); }

private:
    std::optional<HelperThread> load_;
};
} // namespace detail

// The application object of every program and test: it gives forms the first look at keys
// (key preview) before any control sees them, and brings every window to the front as it
// shows, with or without a window manager.
class Application : private detail::FontConfigurationLoad, public QApplication {
public:
    Application(int& argc, char** argv);
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    bool notify(QObject* receiver, QEvent* event) override;
    // The event loop, unless the program already ended while its main window loaded.
    int run();
    static bool mainLoopRunning();
    // Runs `task` on the program's thread for reading ahead (pictures the windows will draw),
    // which takes only time the rest of the program leaves. False when there is none: a program
    // without this application object, or a single core, where the first paint reads them.
    static bool readAhead(std::function<void()> task);

private:
    // The font database, which the first window's first text waits for, fills on a thread of its
    // own while the window is made.
    std::optional<HelperThread> fontDatabaseLoad_;
    QThreadPool readingAhead_;
};

// Raises a window of the program, as every window is raised when it shows; false for a widget
// that is no such window (a control, a popup or tooltip, which place themselves).
bool bringToFront(QWidget* widget);
// Raises the program's shown windows as they stand: each above the window it belongs to, the
// modal one that waits for an answer above all. `except` (a backdrop that came to the front)
// stays where it is, and the window that stands on it goes first. Returns the window now in
// front, or nullptr.
QWidget* raiseShownWindows(const QWidget* except = nullptr);

// Windows virtual-key code of a Qt key (F6 = 117, A = 65, Return = 13), 0 when it has none.
int virtualKeyCode(int qtKey);
inline constexpr int kKeyF6 = 117;
inline constexpr int kKeyReturn = 13;
inline constexpr int kKeyEscape = 27;
// For a form's key handler: whether the key is one of `keys`; it then goes no further (a dialog's
// Enter or Esc pressing one of its buttons).
bool takeKey(int& keyCode, std::initializer_list<int> keys);
// Windows-1252 character code of typed text, 0 for none; and back.
int characterCode(const QString& text);
QString characterText(int code);

} // namespace platform
