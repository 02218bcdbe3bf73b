#include "ui/help_texts.h"
#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QScrollBar>
#include <QTreeWidget>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct Started {
    QString folder;
    QStringList selected;
};

// Runs the real file dialog and, once it is up, notes where it started and
// answers it: with a file, or Cancel for an empty one.
std::optional<QString> answerFileDialog(FileDialogMode mode, const QString& currentPath, const QString& answer,
                                        Started& started, const QString& filter = {})
{
    QtDialogs dialogs;
    // Timers left waiting end with this call.
    QObject waiting;
    std::function<void()> answerWhenUp;
    answerWhenUp = [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(10, &waiting, answerWhenUp);
            return;
        }
        started = {QDir(dialog->directory()).absolutePath(), dialog->selectedFiles()};
        if (answer.isEmpty()) {
            dialog->reject();
            return;
        }
        if (!filter.isEmpty()) {
            // As the user chooses it from the list of file types.
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            ASSERT_NE(types, nullptr);
            for (int i = 0; i < types->count(); ++i) {
                if (types->itemText(i).startsWith(filter)) {
                    types->setCurrentIndex(i);
                    emit types->activated(i);
                    emit types->textActivated(types->itemText(i));
                }
            }
        }
        dialog->selectFile(answer);
        static_cast<QDialog*>(dialog)->accept(); // as the Open or Save button does
    };
    QTimer::singleShot(0, &waiting, answerWhenUp);
    return dialogs.chooseFile(mode, currentPath);
}

} // namespace

TEST(QtDialogsTest, FileDialogsStartInTheLastFolderUsed)
{
    QSettings().clear();
    QTemporaryDir first;
    QTemporaryDir second;
    const QString a = first.filePath(QStringLiteral("A.0AF"));
    const QString b = second.filePath(QStringLiteral("B.0AF"));
    for (const QString& path : {a, b}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    Started started;

    EXPECT_EQ(answerFileDialog(FileDialogMode::Open, QString(), a, started), a);
    EXPECT_EQ(answerFileDialog(FileDialogMode::Open, QString(), QString(), started), std::nullopt);
    EXPECT_EQ(started.folder, first.path()) << "the folder of the file chosen";
    EXPECT_EQ(answerFileDialog(FileDialogMode::Open, a, QString(), started), std::nullopt);
    EXPECT_EQ(started.selected, QStringList {a}) << "the current file, in the last folder";

    // Save starts at the current file; Open then starts where Save left.
    const QString saved = second.filePath(QStringLiteral("SAVED.0AF"));
    EXPECT_EQ(answerFileDialog(FileDialogMode::Save, b, saved, started), saved);
    EXPECT_EQ(started.selected, QStringList {b});
    EXPECT_EQ(answerFileDialog(FileDialogMode::Open, a, QString(), started), std::nullopt);
    EXPECT_EQ(started.folder, second.path());
    EXPECT_TRUE(started.selected.isEmpty() || started.selected == QStringList {second.path()})
        << started.selected.join(QLatin1Char(' ')).toStdString();

    // A folder that has gone since gives way to the current file's.
    second.remove();
    EXPECT_EQ(answerFileDialog(FileDialogMode::Open, a, QString(), started), std::nullopt);
    EXPECT_EQ(started.folder, first.path());
}

// A question shows Yes and No alone; Escape and its close control answer
// neither, so that a command can tell "leave everything as it is" from No.
TEST(QtDialogsTest, AQuestionClosedWithoutAnAnswerIsDismissedNotNo)
{
    enum class Close { Escape, CloseControl, PressNo };
    const struct {
        const char* what;
        Close how;
        MessageAnswer expected;
    } cases[] = {
        {"Escape", Close::Escape, MessageAnswer::Dismissed},
        {"the close control", Close::CloseControl, MessageAnswer::Dismissed},
        {"No", Close::PressNo, MessageAnswer::No},
    };
    for (const auto& [what, how, expected] : cases) {
        QtDialogs dialogs;
        QObject waiting;
        QStringList shownButtons;
        std::function<void()> answerWhenUp;
        answerWhenUp = [&, how = how] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) {
                QTimer::singleShot(10, &waiting, answerWhenUp);
                return;
            }
            for (QAbstractButton* button : box->buttons()) {
                if (button->isVisible())
                    shownButtons << button->text().remove(QLatin1Char('&'));
            }
            switch (how) {
            case Close::Escape:
                QTest::keyClick(box, Qt::Key_Escape);
                break;
            case Close::CloseControl:
                box->close();
                break;
            case Close::PressNo:
                box->button(QMessageBox::No)->click();
                break;
            }
        };
        QTimer::singleShot(0, &waiting, answerWhenUp);
        EXPECT_EQ(dialogs.message(QStringLiteral("Go?"), QStringLiteral("Question"), MessageIcon::Question), expected)
            << what;
        shownButtons.sort();
        EXPECT_EQ(shownButtons, (QStringList {QStringLiteral("No"), QStringLiteral("Yes")})) << what;
    }
}

// The keys and what they do stand in two columns, each line whole: the
// longest of them (a row of arrow keys, the Escape line) neither cut short
// nor scrolled out of sight, on the offscreen screen of 800 x 600 too.
TEST(QtDialogsTest, TheKeyListShowsEveryLineWholeInTwoColumns)
{
    const std::vector<KeyHelp> keys = keyboardShortcuts();
    QtDialogs dialogs;
    QObject waiting;
    std::vector<KeyHelp> shown;
    int hiddenWidth = -1;
    QStringList cutShort;
    QString copied;
    std::function<void()> readWhenUp;
    readWhenUp = [&] {
        auto* dialog = QApplication::activeModalWidget();
        auto* list = dialog ? dialog->findChild<QTreeWidget*>(QStringLiteral("keyList")) : nullptr;
        if (!list || !list->isVisible()) {
            QTimer::singleShot(10, &waiting, readWhenUp);
            return;
        }
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            const QTreeWidgetItem* item = list->topLevelItem(row);
            shown.push_back({item->text(0), item->text(1)});
            for (int column = 0; column < 2; ++column) {
                if (list->visualItemRect(item).isValid()
                    && list->fontMetrics().horizontalAdvance(item->text(column)) > list->columnWidth(column))
                    cutShort << item->text(column);
            }
        }
        hiddenWidth = list->horizontalScrollBar()->maximum();
        // Keys reach a window once it is active.
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        QTest::keyClick(dialog, Qt::Key_C, Qt::ControlModifier);
        copied = QGuiApplication::clipboard()->text();
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    };
    QTimer::singleShot(0, &waiting, readWhenUp);
    dialogs.showKeys(QStringLiteral("Keyboard Shortcuts"), keys);

    ASSERT_EQ(shown.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(shown[i].keys, keys[i].keys);
        EXPECT_EQ(shown[i].does, keys[i].does);
    }
    EXPECT_TRUE(cutShort.isEmpty()) << "cut short: " << cutShort.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(hiddenWidth, 0);
    EXPECT_TRUE(copied.startsWith(QStringLiteral("Keyboard Shortcuts\nCtrl+N\tNew\n"))) << copied.toStdString();
    EXPECT_EQ(copied.count(QLatin1Char('\n')), static_cast<qsizetype>(keys.size()) + 1);
}

// A name typed without an ending gets the chosen filter's, so that Open lists
// the file again: the texture ending last saved, .oaf before any.
TEST(QtDialogsTest, ANameWithoutAnEndingGetsTheChosenFiltersEnding)
{
    QSettings().clear();
    QTemporaryDir folder;
    Started started;
    const QString bare = folder.filePath(QStringLiteral("plane"));
    EXPECT_EQ(answerFileDialog(FileDialogMode::Save, QString(), bare, started, QStringLiteral("FS Textures")),
              bare + QStringLiteral(".oaf"));
    EXPECT_EQ(answerFileDialog(FileDialogMode::Save, QString(), bare, started, QStringLiteral("Pictures")),
              bare + QStringLiteral(".png"));
    EXPECT_EQ(answerFileDialog(FileDialogMode::Save, QString(), folder.filePath(QStringLiteral("wing.r8")), started,
                               QStringLiteral("FS Textures")),
              folder.filePath(QStringLiteral("wing.r8")));
    EXPECT_EQ(answerFileDialog(FileDialogMode::Save, QString(), bare, started, QStringLiteral("FS Textures")),
              bare + QStringLiteral(".r8"));
    EXPECT_EQ(answerFileDialog(FileDialogMode::Save, QString(), bare, started, QStringLiteral("All files")), bare);
}
