#pragma once

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

using namespace std::chrono_literals;

// A private X server (Xvfb) on a free display number, for as long as the
// object lives. Only the processes started here are ever ended, by their id.
class XDisplay {
public:
    // A screen of `size` pixels at 24 bits a pixel.
    explicit XDisplay(QSize size = QSize(800, 600));
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    bool started() const { return m_started; }
    QString name() const { return QStringLiteral(":%1").arg(m_number); }
    QProcessEnvironment environment() const;

    struct Result {
        int exitCode = -1;
        QByteArray output;
        QByteArray errors;
    };
    // Runs a tool (xdotool, xclip, import) on this display and waits for it.
    Result run(const QString& program, const QStringList& arguments, const QByteArray& input = {},
               std::chrono::milliseconds timeout = 10s) const;

    QImage screenshot() const;

    // Sends a window the WM_DELETE_WINDOW request a window manager's close
    // control sends; the suite runs no window manager, and xdotool has no
    // command for it.
    bool requestClose(unsigned long window) const;

    // Starts a tool that keeps running (xclip serving a selection); the
    // caller owns it and ends it by deleting it.
    std::unique_ptr<QProcess> startTool(const QString& program, const QStringList& arguments) const;

private:
    bool start();
    void stop();

    QSize m_size;
    int m_number = -1;
    bool m_started = false;
    QProcess m_server;
};

// Ends a process this suite started, by its id: politely, then firmly.
void endProcess(QProcess& process);

// Waits until `ready` holds or the time runs out; returns whether it held.
bool waitUntil(const std::function<bool()>& ready, std::chrono::milliseconds timeout = 10s);
