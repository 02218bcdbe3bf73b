#pragma once

#include "files/picture_file.h"

#include <QString>
#include <atomic>
#include <thread>

// A picture file read and decoded on a thread of its own, so that the window
// stays responsive and can show how far the reading has come. The picture is
// decoded once; whoever holds this takes it from result() once finished.
// Destroying it before then stops the decoding and waits for the thread,
// which takes no longer than the decoder's next request for bytes.
// Read to be fitted, it reads as readPictureToFit does: a large JPEG may come
// at a fraction of its size.
enum class ReadFor { Whole, Fitting };
class BackgroundPictureRead {
public:
    explicit BackgroundPictureRead(const QString& path, ReadFor use = ReadFor::Whole);
    ~BackgroundPictureRead();
    BackgroundPictureRead(const BackgroundPictureRead&) = delete;
    BackgroundPictureRead& operator=(const BackgroundPictureRead&) = delete;

    // 0 to 100 while decoding, 100 once finished.
    int percent() const;
    bool finished() const { return m_finished.load(std::memory_order_acquire); }
    // Blocks until finished. Only the thread that made this may wait.
    void wait();
    // The picture or the refusal, as readPicture (or readPictureToFit) gives
    // it; once finished.
    const PictureRead& result() const { return m_result; }

private:
    ReadProgress m_progress;
    PictureRead m_result;
    std::atomic<bool> m_finished {false};
    // Last, so that it starts once everything it writes exists.
    std::thread m_thread;
};
