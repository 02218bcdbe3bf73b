#pragma once

#include "editor_process.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// Each test has its own X server, its own editor and its own folder.
class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(display.started()) << "Xvfb could not be started";
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(dataHome.isValid());
    }

    // Starts the editor and waits for its main window; call it inside
    // ASSERT_NO_FATAL_FAILURE.
    void startEditor(const QStringList& arguments = {})
    {
        editor = std::make_unique<EditorProcess>(display, dataHome.path(), arguments);
        if (!editor->window().isEmpty())
            return;
        // Most likely it ended; let it finish so that its messages can be read.
        editor->waitForExit(2s);
        FAIL() << "the main window never appeared on " << display.name().toStdString() << "; the editor "
               << (editor->running() ? "still runs" : "ended with " + std::to_string(editor->exitCode()))
               << ": " << editor->errorOutput().toStdString();
    }

    // Saves a screenshot where a person can look at it after a failure.
    std::string keepScreenshot(const QString& name)
    {
        const QString path = QDir::temp().filePath(QStringLiteral("pelmora-e2e-%1.png").arg(name));
        display.screenshot().save(path);
        return "screenshot: " + path.toStdString();
    }

    QString path(const QString& name) const { return folder.filePath(name); }

    XDisplay display;
    QTemporaryDir folder;
    // The editor's data location, where its recovery files go.
    QTemporaryDir dataHome;
    std::unique_ptr<EditorProcess> editor;
};
