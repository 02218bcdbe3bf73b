#include "x_display.h"

#include <QFile>
#include <QThread>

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

XDisplay::XDisplay()
{
    // A display is free when neither its lock file nor its socket exists.
    for (int number = 140; number < 400; ++number) {
        if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))
            || QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
            continue;
        m_number = number;
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start(QStringLiteral("Xvfb"), {name(), QStringLiteral("-screen"), QStringLiteral("0"),
                                                 QStringLiteral("800x600x24"), QStringLiteral("-nolisten"),
                                                 QStringLiteral("tcp")});
        if (!m_server.waitForStarted(5000))
            return;
        const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
        m_started = waitUntil([&] {
            return QFile::exists(socket) && run(QStringLiteral("xdotool"), {QStringLiteral("getdisplaygeometry")}).exitCode == 0;
        });
        if (m_started || m_server.state() == QProcess::Running)
            return;
        // Another server took the number first: try the next one.
    }
}

XDisplay::~XDisplay()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(3000))
            m_server.kill();
        m_server.waitForFinished(3000);
    }
}

QProcessEnvironment XDisplay::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), name());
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
    if (!input.isNull())
        process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(static_cast<int>(timeout.count()))) {
        process.kill();
        process.waitForFinished(1000);
        result.errors = program.toUtf8() + " timed out";
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = process.readAllStandardOutput();
    result.errors = process.readAllStandardError();
    return result;
}

QImage XDisplay::screenshot() const
{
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
    process->waitForStarted(5000);
    return process;
}
