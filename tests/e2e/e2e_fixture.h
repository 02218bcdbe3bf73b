#pragma once

#include "editor_process.h"
#include "texture_files.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// Each test has its own X server, its own editor and its own folder.
class EndToEnd : public ::testing::Test {
protected:
    // The X server's screen size.
    explicit EndToEnd(QSize screen = QSize(800, 600))
        : display(screen)
    {
    }

    void SetUp() override
    {
        ASSERT_TRUE(display.started()) << "Xvfb could not be started";
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(dataHome.isValid());
    }

    // Starts the editor and waits for its main window; call it inside
    // ASSERT_NO_FATAL_FAILURE.
    void startEditor(const QStringList& arguments = {}, bool magnifierShown = false,
                     const QByteArray& settings = {}, const QStringList& runUnder = {})
    {
        editor = std::make_unique<EditorProcess>(display, dataHome.path(), arguments, magnifierShown,
                                                 settings, runUnder);
        if (!editor->window().isEmpty())
            return;
        // Most likely it ended; let it finish so that its messages can be read.
        editor->waitForExit(2s);
        FAIL() << "the main window never appeared on " << display.name().toStdString() << "; the editor "
               << (editor->running() ? "still runs" : "ended with " + std::to_string(editor->exitCode()))
               << ": " << editor->errorOutput().toStdString();
    }

    // Saves a screenshot where a person can look at it after a failure,
    // named for the test and the step.
    std::string keepScreenshot(const QString& step)
    {
        const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
        const QString path = QDir::temp().filePath(QStringLiteral("pelmora-e2e-%1.%2-%3.png")
                                                       .arg(QLatin1String(test.test_suite_name()),
                                                            QLatin1String(test.name()), step));
        display.screenshot().save(path);
        return "screenshot: " + path.toStdString();
    }

    // Presses the keys that open a file dialog, waits for the dialog of that
    // title, and answers it with `file`; call it inside ASSERT_NO_FATAL_FAILURE.
    void chooseFile(const QString& keys, const QString& dialogTitle, const QString& file)
    {
        editor->focus(editor->window());
        editor->key(keys);
        const auto dialog = editor->waitForWindow(QLatin1Char('^') + dialogTitle + QLatin1Char('$'));
        ASSERT_TRUE(dialog) << keepScreenshot(QStringLiteral("no-dialog-") + dialogTitle);
        editor->focus(*dialog);
        editor->type(file);
        editor->key(QStringLiteral("Return"));
    }

    // Quits with Ctrl+Q, answers Exit's question No and waits for the
    // editor to end; call it inside ASSERT_NO_FATAL_FAILURE.
    void exitWithoutSaving()
    {
        editor->focus(editor->window());
        editor->key(QStringLiteral("ctrl+q"));
        const auto question = editor->waitForWindow(QStringLiteral("^Exit texture Editor$"));
        ASSERT_TRUE(question) << keepScreenshot(QStringLiteral("no-exit-question"));
        editor->focus(*question);
        editor->key(QStringLiteral("alt+n"));
        ASSERT_TRUE(editor->waitForExit()) << keepScreenshot(QStringLiteral("still-running"));
    }

    // Waits for the main window's caption; returns whether it came.
    bool waitForCaption(const QString& caption)
    {
        return waitUntil([&] { return editor->title(editor->window()) == caption; });
    }

    // Waits until the canvas on screen shows `expected`; returns the first
    // difference left when the time ran out, or nothing.
    std::string waitForCanvas(const QImage& expected)
    {
        std::string difference;
        waitUntil([&] { return (difference = texture::firstDifference(editor->canvas(), expected)).empty(); });
        return difference;
    }

    QString path(const QString& name) const { return folder.filePath(name); }

    XDisplay display;
    QTemporaryDir folder;
    // The editor's data location, where its recovery files go.
    QTemporaryDir dataHome;
    std::unique_ptr<EditorProcess> editor;
};
