#include "files/recovery_file.h"

#include "core/floating_drop.h"
#include "files/file_access.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtEndian>
#include <algorithm>
#include <vector>
#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr quint32 recoveryMagic = 0x504C5243; // "PLRC"
// Version 2 keeps the file's stamp after the caption; version 1 files are
// read as ever, without it.
constexpr quint32 recoveryVersion = 2;
const QString recoverySuffix = QStringLiteral(".recovery");
// A pasted background can be large, but not larger than this.
constexpr qint64 maxRecoveredPixels = 8192LL * 8192LL;

QString lockPathFor(const QString& recoveryPath)
{
    return recoveryPath.chopped(recoverySuffix.size()) + QStringLiteral(".lock");
}

std::unique_ptr<QLockFile> makeLock(const QString& recoveryPath)
{
    auto lock = std::make_unique<QLockFile>(lockPathFor(recoveryPath));
    // A lock is stale only when its editor is no longer running, however long
    // a live editor has held it.
    lock->setStaleLockTime(0);
    return lock;
}

// Pixels as they are, row by row: exact, and far quicker than a compressed
// picture format on every write. Each pixel's repeat goes into the byte that
// RGB32 holds at 255, as 255 less the repeat: a file from before repeats were
// kept reads as every pixel its colour's first entry, and an editor from
// before reads this file as it always read its files.
void writeImage(QDataStream& out, const Pixels& pixels)
{
    const QImage rgb = pixels.isNull() ? QImage() : pixels.colours.convertToFormat(QImage::Format_RGB32);
    out << qint32(rgb.width()) << qint32(rgb.height());
    std::vector<QRgb> line(static_cast<std::size_t>(rgb.width()));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            line[static_cast<std::size_t>(x)] = (from[x] & 0xFFFFFFu) | QRgb(255 - pixels.repeat(x, y)) << 24;
        out.writeRawData(reinterpret_cast<const char*>(line.data()), rgb.width() * 4);
    }
}

std::optional<Pixels> readImage(QDataStream& in)
{
    qint32 width = 0, height = 0;
    in >> width >> height;
    if (in.status() != QDataStream::Ok || width < 0 || height < 0 || qint64(width) * height > maxRecoveredPixels)
        return std::nullopt;
    if (width == 0 || height == 0)
        return Pixels();
    // A size the rest of the file cannot hold is damage, found before the
    // picture is made.
    if (in.device()->bytesAvailable() < qint64(width) * height * 4)
        return std::nullopt;
    Pixels pixels {QImage(width, height, QImage::Format_RGB32), QImage(width, height, QImage::Format_Grayscale8)};
    uchar anyRepeat = 0;
    if (pixels.colours.isNull() || pixels.repeats.isNull())
        return std::nullopt;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(pixels.colours.scanLine(y));
        uchar* repeats = pixels.repeats.scanLine(y);
        if (in.readRawData(reinterpret_cast<char*>(line), width * 4) != width * 4)
            return std::nullopt;
        // RGB32 pixels are opaque by definition; a file that says otherwise
        // would put pixels on the canvas that draw and save unlike they show.
        // A repeat no colour can have is damage: the pixel is read as its
        // colour's first entry.
        for (int x = 0; x < width; ++x) {
            const int repeat = 255 - qAlpha(line[x]);
            repeats[x] = static_cast<uchar>(repeat <= maxRepeat ? repeat : 0);
            anyRepeat |= repeats[x];
            line[x] |= 0xFF000000u;
        }
    }
    if (anyRepeat == 0)
        pixels.repeats = QImage(); // every pixel its colour's first entry
    return pixels;
}

// A string as QDataStream writes it, refused when it claims more bytes than
// the file has left: QDataStream would make room for the claim first.
bool readText(QDataStream& in, QString& text)
{
    quint32 length = 0;
    in >> length;
    if (in.status() != QDataStream::Ok)
        return false;
    if (length == 0xFFFFFFFFu) {
        text = QString();
        return true;
    }
    if (length % 2 != 0 || qint64(length) > in.device()->bytesAvailable())
        return false;
    QByteArray utf16(length, Qt::Uninitialized);
    if (in.readRawData(utf16.data(), static_cast<int>(length)) != static_cast<int>(length))
        return false;
    text.resize(length / 2);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(qFromBigEndian<quint16>(utf16.constData() + 2 * i));
    return true;
}

} // namespace

QByteArray encodeRecovery(const EditorState& state)
{
    const Document& document = state.document;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << recoveryMagic << recoveryVersion << document.currentPath << document.currentTitle << state.view.caption;
    const std::optional<FileStamp>& stamp = document.currentFileStamp;
    out << quint8(stamp ? 1 : 0) << qint64(stamp ? stamp->size : 0)
        << qint64(stamp ? stamp->modified.toMSecsSinceEpoch() : 0);
    writeImage(out, shownCanvas(state));
    writeImage(out, document.canvas.backgroundPixels());
    return bytes;
}

RecoveryReading readRecovery(const QByteArray& bytes)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0, version = 0;
    in >> magic >> version;
    if (in.status() != QDataStream::Ok || magic != recoveryMagic)
        return {std::nullopt, RecoveryProblem::NotRecovery};
    if (version > recoveryVersion)
        return {std::nullopt, RecoveryProblem::NewerVersion};
    if (version != 1 && version != recoveryVersion)
        return {std::nullopt, RecoveryProblem::NotRecovery};
    RecoveredWork work;
    if (!readText(in, work.path) || !readText(in, work.title) || !readText(in, work.caption))
        return {std::nullopt, RecoveryProblem::Damaged};
    if (version >= 2) {
        quint8 known = 0;
        qint64 size = 0, modified = 0;
        in >> known >> size >> modified;
        if (in.status() != QDataStream::Ok || known > 1)
            return {std::nullopt, RecoveryProblem::Damaged};
        if (known)
            work.fileStamp = FileStamp {size, QDateTime::fromMSecsSinceEpoch(modified)};
    }
    const std::optional<Pixels> canvas = readImage(in);
    if (in.status() != QDataStream::Ok || !canvas || canvas->size() != QSize(canvasSize, canvasSize))
        return {std::nullopt, RecoveryProblem::Damaged};
    work.canvas = *canvas;
    // The canvas shows everything the user sees; a background cut short only
    // takes away what a later Copy or stroke would have shown beneath.
    const std::optional<Pixels> background = readImage(in);
    if (background && in.status() == QDataStream::Ok && in.atEnd())
        work.background = *background;
    else
        work.backgroundLost = true;
    return {std::move(work), RecoveryProblem::None};
}

std::optional<RecoveredWork> decodeRecovery(const QByteArray& bytes)
{
    return readRecovery(bytes).work;
}

QString recoveryFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
}

QStringList recoveryFolders()
{
    QStringList folders {recoveryFolder()};
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime))
        folders << runtime + QStringLiteral("/pelmora-lite-recovery");
    folders << QDir::tempPath() + QStringLiteral("/pelmora-lite-recovery-%1").arg(::getuid());
    folders.removeDuplicates();
    return folders;
}

namespace {

// Makes the folder and its parents; 0 or the errno that stopped it. A
// folder outside the user's own data location must be the user's alone: the
// temporary folder is shared, and someone else's folder there (or a link to
// one) would see, or feed, the work.
int makeRecoveryFolder(const QString& folder, bool shared)
{
    const QByteArray name = QFile::encodeName(folder);
    if (!shared) {
        std::error_code error;
        std::filesystem::create_directories(name.toStdString(), error);
        return error ? error.value() : 0;
    }
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return errno;
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0)
        return errno;
    if (!S_ISDIR(status.st_mode))
        return ENOTDIR;
    if (status.st_uid != ::getuid() || (status.st_mode & 077) != 0)
        return EACCES;
    return 0;
}

} // namespace

int RecoveryFile::claimIn(const QString& folderPath)
{
    if (const int error = makeRecoveryFolder(folderPath, folderPath != recoveryFolder()); error != 0)
        return error;
    const QDir folder(folderPath);
    // The process id and the time make a name no other editor uses; a name
    // whose lock someone holds or whose file is left over is passed by.
    const QString stem = QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid())
                             .arg(QDateTime::currentMSecsSinceEpoch());
    int error = EEXIST;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString path = folder.filePath(QStringLiteral("%1-%2%3").arg(stem).arg(attempt).arg(recoverySuffix));
        if (QFileInfo::exists(path))
            continue;
        auto lock = makeLock(path);
        errno = 0;
        if (lock->tryLock(0)) {
            m_path = path;
            m_lock = std::move(lock);
            return 0;
        }
        error = lock->error() == QLockFile::PermissionError ? EACCES : (errno != 0 ? errno : EIO);
        if (lock->error() != QLockFile::LockFailedError)
            break;
    }
    return error;
}

void RecoveryFile::letGo()
{
    remove();
    m_lock.reset();
    m_path.clear();
}

int RecoveryFile::write(const EditorState& state)
{
    if (m_folders.isEmpty())
        m_folders = recoveryFolders();
    // After failing everywhere, each write tries every folder again: a disk
    // may have room by now.
    if (m_folderIndex >= m_folders.size())
        m_folderIndex = 0;
    int firstError = 0;
    for (; m_folderIndex < m_folders.size(); ++m_folderIndex) {
        int error = m_lock ? 0 : claimIn(m_folders[m_folderIndex]);
        if (error == 0)
            error = saveFileAtomically(m_path, [&state] { return encodeRecovery(state); });
        if (error == 0)
            return 0;
        if (!m_trouble)
            m_trouble = Trouble {m_folders[m_folderIndex], error};
        if (firstError == 0)
            firstError = error;
        // An older copy in a folder that no longer takes the new one would
        // be offered beside it after a crash.
        letGo();
    }
    return firstError;
}

void RecoveryFile::remove()
{
    if (!m_path.isEmpty())
        QFile::remove(m_path);
}

std::vector<OrphanedRecovery> claimOrphanedRecoveries()
{
    QFileInfoList files;
    for (const QString& folder : recoveryFolders())
        files += QDir(folder).entryInfoList({QLatin1Char('*') + recoverySuffix}, QDir::Files);
    std::sort(files.begin(), files.end(),
              [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() > b.lastModified(); });
    std::vector<OrphanedRecovery> orphans;
    for (const QFileInfo& file : files) {
        auto lock = makeLock(file.filePath());
        // A lock we can take is either missing or left by an editor that is
        // gone; a live editor's file is its own.
        if (lock->tryLock(0))
            orphans.push_back({file.filePath(), std::move(lock)});
    }
    return orphans;
}
