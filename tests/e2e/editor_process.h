#pragma once

#include "x_display.h"

#include <QPoint>
#include <QProcess>
#include <QSize>
#include <QTemporaryDir>
#include <optional>

// The real editor binary on a private X display, driven as a person would:
// real pointer clicks and key presses through the XTEST extension.
class EditorProcess {
public:
    // `dataHome` is the editor's data location (XDG_DATA_HOME), where it
    // keeps its recovery files: a test's own folder, never the user's.
    // The magnifier starts closed unless asked for: the form's canvas then
    // shows the canvas alone, with no outline of the magnified area.
    // `settings` are further lines of the settings file, as an earlier run
    // left them ("[view]\nscale=4\n"). `runUnder` is a program and its
    // arguments that start the editor in their place (a tracer), or nothing.
    EditorProcess(const XDisplay& display, const QString& dataHome, const QStringList& arguments = {},
                  bool magnifierShown = false, const QByteArray& settings = {}, const QStringList& runUnder = {});
    ~EditorProcess();

    // The main window, once it is shown; empty if it never appeared.
    QString window() const { return m_window; }
    bool running() const { return m_process.state() == QProcess::Running; }
    bool waitForExit(std::chrono::milliseconds timeout = 10s);
    int exitCode() const { return m_process.exitCode(); }
    // Ends the editor at once with SIGKILL, as a crash would: no handler runs.
    void kill();
    QByteArray errorOutput();
    // The editor's settings folder (XDG_CONFIG_HOME).
    QString settingsFolder() const { return m_settings.path(); }

    // The visible windows whose titles match the regular expression.
    QStringList findWindows(const QString& titlePattern) const;
    // The first of them.
    std::optional<QString> findWindow(const QString& titlePattern) const;
    std::optional<QString> waitForWindow(const QString& titlePattern, std::chrono::milliseconds timeout = 10s) const;
    QString title(const QString& window) const;
    // Where a window is on the screen, frame excluded.
    QRect geometry(const QString& window) const;

    // Every position the tests use is a point on the form, the laid-out
    // controls of the main window; this is the one place that finds the form
    // on screen, at the window's scale of 1x. Whatever sits above it (a menu
    // bar, a tool bar) moves it down; its distance from the top is found once,
    // from what the form shows, and the window's place is measured each time:
    // it may still be placed after it appears.
    QPoint formOrigin() const;
    QPoint toScreen(QPoint onForm) const { return formOrigin() + onForm; }

    // Input goes out at once and is taken in order; a test waits for what it
    // then expects to see (a window, a caption, the canvas).
    void click(QPoint onForm, int button = 1) const;
    // Press at one point, a single move to the other, release: as fast as a
    // pointer can go.
    void drag(QPoint from, QPoint to, int button = 1) const;
    // Asks a window to close as a window manager's close control does.
    void close(const QString& window) const;
    void focus(const QString& window) const;
    // Key presses in xdotool's names ("alt+o", "Return"), to the focused window.
    void key(const QString& keys) const;
    void type(const QString& text) const;

    // The canvas as the screen shows it, and where it is on the screen.
    QImage canvas() const;
    QRect canvasOnScreen() const { return QRect(toScreen(canvasOrigin), QSize(256, 256)); }
    // A message box's title and text, copied with Ctrl+C as Qt offers it.
    QString messageText(const QString& box) const;

    // The form's size, and where the canvas sits on it.
    static constexpr QSize formSize {8655 / 15, 5175 / 15};
    static constexpr QPoint canvasOrigin {8, 16};

private:
    const XDisplay& m_display;
    // The editor's settings folder: each editor starts as on a first run, at
    // its laid-out size, whatever the user running the suite has chosen.
    QTemporaryDir m_settings;
    QProcess m_process;
    QString m_window;
    mutable std::optional<QPoint> m_formBelowTop;
};
