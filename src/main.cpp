#include "files/command_line.h"
#include "ui/application_names.h"
#include "ui/main_window.h"
#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#ifdef PELMORA_FONTCONFIG
#include <fontconfig/fontconfig.h>
#include <thread>
#endif

namespace {

// Qt aborts when it cannot reach a display; say what to do instead.
bool displayAvailable()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Whether any argument after the program's name is an option (or Qt's).
bool hasOptions(int argc, char* argv[])
{
    return argc > 1 && std::any_of(argv + 1, argv + argc, [](const char* argument) { return argument[0] == '-'; });
}

// Fontconfig reads its configuration (some milliseconds of XML files) the
// first time anything needs a font, which the window does before it can
// appear. A thread of its own reads it while Qt connects to the display.
class FontconfigReading {
public:
#ifdef PELMORA_FONTCONFIG
    FontconfigReading()
        : m_reading([] { FcInit(); })
    {
    }
    ~FontconfigReading() { wait(); }
    FontconfigReading(const FontconfigReading&) = delete;
    FontconfigReading& operator=(const FontconfigReading&) = delete;

    void wait()
    {
        if (m_reading.joinable())
            m_reading.join();
    }

private:
    std::thread m_reading;
#else
    void wait() { }
#endif
};

} // namespace

int main(int argc, char* argv[])
{
    nameApplication(QStringLiteral(PELMORA_VERSION));

    // --help and --version need no display: a core application, which does
    // not look for one, reads a command line with options first. Names alone
    // (a texture opened from the desktop) ask for the window at once.
    if (hasOptions(argc, argv)) {
        const QCoreApplication reading(argc, argv);
        const CommandLine commandLine = readCommandLine(QCoreApplication::arguments());
        // Qt's window options are known only to a window application, which
        // needs a display; without one, its core options are all there are.
        if (commandLine.asked == CommandLine::Asked::HelpWithQtOptions && !displayAvailable())
            showHelpWithQtOptions(reading);
        if (commandLine.asked == CommandLine::Asked::Help || commandLine.asked == CommandLine::Asked::Version) {
            std::fputs(commandLine.text.toLocal8Bit().constData(), stdout);
            return EXIT_SUCCESS;
        }
    }
    if (!displayAvailable()) {
        std::fputs("pelmora: no display found (DISPLAY is not set).\n"
                   "Run it on a desktop, or under a virtual display: xvfb-run build/pelmora [texture]\n",
                   stderr);
        return EXIT_FAILURE;
    }
    FontconfigReading fonts;
    QApplication app(argc, argv);
    fonts.wait();
    // Read again once Qt has taken its own options (-platform, -style, ...).
    const CommandLine commandLine = readCommandLine(QApplication::arguments());
    if (commandLine.asked == CommandLine::Asked::HelpWithQtOptions)
        showHelpWithQtOptions(app);
    if (commandLine.asked == CommandLine::Asked::Mistake) {
        std::fputs(commandLine.text.toLocal8Bit().constData(), stderr);
        return EXIT_FAILURE;
    }
    const StartupFiles files = startupFiles(commandLine.names);

    QtDialogs dialogs;
    MainWindow window(dialogs);
    dialogs.setParent(&window);
    if (!window.start(files.path, files.notOpened))
        return EXIT_FAILURE;
    return QApplication::exec();
}
