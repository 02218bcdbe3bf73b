#pragma once

// What every fuzz target shares: Qt started once, headless and quiet; an
// editor state whose document is easy to tell apart from anything a command
// could make of it; the checks on the canvas; and the way a broken check
// stops the run.

#include "core/dialogs.h"
#include "core/editor_state.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// Stops the run with the broken check's text. libFuzzer keeps the input and
// reports it; the corpus runner (and valgrind over it) fails.
[[noreturn]] void invariantBroken(const char* check, const char* file, int line);

#define FUZZ_CHECK(condition) ((condition) ? void() : invariantBroken(#condition, __FILE__, __LINE__))

// What became of an input. The corpus runner, given --seeds, holds every seed
// whose name does not start with "fault-" or "refused-" to being taken in:
// a check that refusals are clean proves nothing when everything is refused.
enum class InputOutcome { Taken, Refused, Ignored };
void noteOutcome(InputOutcome outcome);
// The outcome noted since the last call; Ignored when none was.
InputOutcome takeOutcome();

// LLVMFuzzerInitialize, the same for every target (fuzz_support.cpp),
// starts Qt on the offscreen platform once for the whole run, with its
// warnings about damaged pictures silenced: every input would print some.

// A folder for the files the targets open, removed when the run ends.
QString scratchPath(const QString& name);

// Writes `bytes` to `path`, replacing what was there.
void writeScratchFile(const QString& path, const QByteArray& bytes);

// The first byte of an input chooses how the rest is used.
struct SplitInput {
    std::uint8_t choice = 0;
    QByteArray rest;
};
SplitInput splitInput(const std::uint8_t* data, std::size_t size);

// Answers the file dialog with one path, every message with OK and every
// question with the answer that changes nothing; records the messages.
class FuzzDialogs : public Dialogs {
public:
    QString path;
    std::vector<QString> titles;

    std::optional<QString> chooseFile(FileDialogMode, const QString&) override { return path; }
    void setWaitCursor(bool) override { }

protected:
    MessageAnswer showMessage(const QString&, const QString& title, MessageIcon icon) override
    {
        titles.push_back(title);
        return icon == MessageIcon::Question ? MessageAnswer::No : MessageAnswer::Ok;
    }
};

// An editor state as a user left it before the command, just saved: a current
// file, its caption, a background picture and some drawing over it, none of
// which a command can make by chance.
struct FuzzEditor {
    FuzzDialogs dialogs;
    EditorState state {dialogs};

    FuzzEditor();
};

// Everything a refused command must leave as it was.
struct DocumentSnapshot {
    QImage drawn;
    QImage background;
    QString path;
    QString title;
    QString caption;

    explicit DocumentSnapshot(const EditorState& state);
    bool sameAs(const EditorState& state) const;
};

// Every pixel of an RGB32 picture is opaque and, under valgrind, every byte of
// it defined: a pixel that came from memory nobody wrote shows here.
void checkDefinedAndOpaque(const QImage& rgb32);

// The canvas shows `picture` (RGB32, every pixel defined) at its top-left
// corner and the back colour where the picture does not reach, both in what
// is drawn and in its background.
void checkCanvasShows(const Surface& canvas, const QImage& picture);
