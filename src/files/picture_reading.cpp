/*
 * Starts the read on its own thread at construction; the destructor raises the stop flag and
 * joins, so the thread never outlives the members it writes.
 */
#include "files/picture_reading.h"

BackgroundPictureRead::BackgroundPictureRead(const QString& path, ReadFor use)
    : m_thread([this, path, use] {
        m_result = use == ReadFor::Fitting ? readPictureToFitReporting(path, m_progress)
                                           : readPictureReporting(path, m_progress);
        // Stored with release after m_result is set, pairing with the acquire in finished().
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
