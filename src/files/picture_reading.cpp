#include "files/picture_reading.h"

BackgroundPictureRead::BackgroundPictureRead(const QString& path)
    : m_thread([this, path] {
        m_result = readPictureReporting(path, m_progress);
        m_finished.store(true, std::memory_order_release);
    })
{
}

BackgroundPictureRead::~BackgroundPictureRead()
{
    m_progress.stop = true;
    wait();
}

int BackgroundPictureRead::percent() const
{
    return finished() ? 100 : m_progress.percent.load(std::memory_order_relaxed);
}

void BackgroundPictureRead::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}
