/*
 * Runs a private Xvfb server for the tests and runs programs against it. The constructor tries
 * display numbers until start() succeeds. start() launches the server, checks that its lock file
 * names this process, and waits until xdotool can query it. run() runs a program to completion
 * with DISPLAY set, while startTool() leaves one running. requestClose() sends a window the
 * standard close request, and waitUntil() polls a condition.
 */
#include "x_display.h"

#include <QFile>
#include <QRandomGenerator>
#include <QThread>
#include <X11/Xlib.h>

// Checks ready before the deadline, so a condition already true returns at once; otherwise it
// polls every 50 ms and gives up only once the deadline has passed.
bool waitUntil(const std::function<bool()>& ready, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!ready()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        QThread::msleep(50);
    }
    return true;
}

XDisplay::XDisplay(QSize size)
    : m_size(size)
{
    // Numbers from a random point, so that suites running side by side seldom
    // try the same one; a server that lost a race for its number exits, and
    // the next number is tried.
    const int first = 100 + static_cast<int>(QRandomGenerator::global()->bounded(800));
    // Up to 40 consecutive numbers, stopping at the first server started; with first = 500 it
    // tries 500 to 539.
    for (int number = first; number < first + 40 && !m_started; ++number) {
        if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            continue;
        m_number = number;
        m_started = start();
    }
}

bool XDisplay::start()
{
    // The server's error output goes straight to the test's own.
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Without -noreset the server resets whenever its last client leaves,
    // and a client connecting during the reset is refused.
    const QString screen = QStringLiteral("%1x%2x24").arg(m_size.width()).arg(m_size.height());
    m_server.start(QStringLiteral("Xvfb"), {name(), QStringLiteral("-screen"), QStringLiteral("0"), screen,
                                             QStringLiteral("-nolisten"),
                                             QStringLiteral("tcp"), QStringLiteral("-noreset")});
    if (!m_server.waitForStarted(5000))
        return false;
    // The server is ours only if its lock file names our process.
    QFile lock(QStringLiteral("/tmp/.X%1-lock").arg(m_number));
    // A server that has exited ends the wait at once, and the Running check after it then makes
    // the result false; otherwise the pid in the lock file must equal the server's.
    const bool ours = waitUntil([&] {
        if (m_server.state() != QProcess::Running)
            return true;
        if (!lock.open(QIODevice::ReadOnly))
            return false;
        const qint64 owner = lock.readAll().trimmed().toLongLong();
        lock.close();
        return owner == m_server.processId();
    }) && m_server.state() == QProcess::Running;
    // The server counts as started only once a client can connect and read its geometry.
    if (ours && waitUntil([&] {
            return run(QStringLiteral("xdotool"), {QStringLiteral("getdisplaygeometry")}).exitCode == 0;
        }))
        return true;
    // Stopping a server that lost its number or never answered lets the constructor try the next
    // number.
    stop();
    return false;
}

// Asks the process to end, kills it after 3 seconds if it is still running, then waits again so it
// has finished before returning.
void endProcess(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000))
        process.kill();
    process.waitForFinished(3000);
}

void XDisplay::stop()
{
    endProcess(m_server);
}

XDisplay::~XDisplay()
{
    stop();
}

QProcessEnvironment XDisplay::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), name());
    // Without these, a Qt program might pick a platform other than the X server named by DISPLAY.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return environment;
}

XDisplay::Result XDisplay::run(const QString& program, const QStringList& arguments, const QByteArray& input,
                               std::chrono::milliseconds timeout) const
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(program, arguments);
    Result result;
    if (!process.waitForStarted(5000)) {
        result.errors = program.toUtf8() + " did not start";
        return result;
    }
    // A null input writes nothing, but the write channel is always closed so the program sees end
    // of input instead of waiting for more.
    if (!input.isNull())
        process.write(input);
    process.closeWriteChannel();
    // On timeout the program is killed and only the errors text is set.
    if (!process.waitForFinished(static_cast<int>(timeout.count()))) {
        process.kill();
        process.waitForFinished(1000);
        result.errors = program.toUtf8() + " timed out";
        return result;
    }
    // A crash reports -1, unlike any exit code the program could give.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = process.readAllStandardOutput();
    result.errors = process.readAllStandardError();
    return result;
}

QImage XDisplay::screenshot() const
{
    // Grabs the root window as PNG on standard output; output that does not load leaves a null
    // image.
    const Result shot = run(QStringLiteral("import"),
                            {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    QImage image;
    image.loadFromData(shot.output, "PNG");
    return image.convertToFormat(QImage::Format_RGB32);
}

std::unique_ptr<QProcess> XDisplay::startTool(const QString& program, const QStringList& arguments) const
{
    // QProcess ends its process (by its id) when it is destroyed.
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment());
    process->start(program, arguments);
    // The start is not checked here; the caller gets the process either way.
    process->waitForStarted(5000);
    return process;
}

bool XDisplay::requestClose(unsigned long window) const
{
    Display* connection = XOpenDisplay(name().toLocal8Bit().constData());
    if (!connection)
        return false;
    XEvent event {};
    // A WM_PROTOCOLS client message carrying WM_DELETE_WINDOW is the standard X close request, and
    // with no event mask it goes to the window's owner.
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(connection, window, False, NoEventMask, &event) != 0;
    // Closing the connection flushes it, which is what actually sends the event.
    XCloseDisplay(connection);
    return sent;
}
