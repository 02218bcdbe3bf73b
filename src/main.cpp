#include "ui/main_window.h"
#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace {

// Qt aborts when it cannot reach a display; say what to do instead.
bool displayAvailable()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char* argv[])
{
    if (!displayAvailable()) {
        std::fputs("pelmora: no display found (DISPLAY is not set).\n"
                   "Run it on a desktop, or under a virtual display: xvfb-run build/pelmora [texture]\n",
                   stderr);
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    // Settings (the view's scale, the recent files, the last folder, Dither
    // Pictures) go to ~/.config/Pelmora/Pelmora Lite.conf.
    QApplication::setOrganizationName(QStringLiteral("Pelmora"));
    QApplication::setOrganizationDomain(QStringLiteral("pelmora.github.io"));
    QApplication::setApplicationName(QStringLiteral("Pelmora Lite"));
    QApplication::setApplicationVersion(QStringLiteral(PELMORA_VERSION));

    // The whole command line is one path, so an unquoted path with spaces
    // still names the file.
    const QString commandLine = QApplication::arguments().mid(1).join(QLatin1Char(' '));

    QtDialogs dialogs;
    MainWindow window(dialogs);
    dialogs.setParent(&window);
    if (!window.start(commandLine))
        return EXIT_FAILURE;
    return QApplication::exec();
}
