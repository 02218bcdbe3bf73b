#pragma once

#include "scripted_dialogs.h"
#include "ui/control_names.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"

#include <QAction>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>

// The real main window, started without a command line, with scripted
// dialogs and no settings from earlier tests. Tests drive it through its
// named controls.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dataHome.isValid());
        qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
        // Settings (scale, recent files) are kept for the run; each test
        // starts without those of the tests before it.
        QSettings().clear();
        window = std::make_unique<MainWindow>(dialogs);
        ASSERT_TRUE(window->start(QString()));
    }

    EditorState& state() { return window->state(); }

    // The caption as the window system shows it: Qt turns "[*]" into the
    // modified mark "*", or into nothing.
    static QString shownCaption(const QWidget& shown)
    {
        return shown.windowTitle().replace(QStringLiteral("[*]"),
                                           shown.isWindowModified() ? QStringLiteral("*") : QString());
    }
    QString caption() const { return shownCaption(*window); }

    template <typename Widget = QWidget>
    Widget* control(const QString& name)
    {
        auto* widget = window->findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << "no control " << name.toStdString();
        return widget;
    }

    void click(const QString& button)
    {
        QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
    }

    // A button press on a picture at a widget pixel. The events are sent
    // directly: QTest would take (0, 0) for the widget's centre.
    void press(const QString& picture, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QWidget* widget = control(picture);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
            QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held,
                              Qt::NoModifier);
            QApplication::sendEvent(widget, &event);
        }
    }

    // A move over a picture with the given buttons held. QTest's own move
    // carries no buttons, so the event is sent directly.
    void move(const QString& picture, QPoint at, Qt::MouseButtons held = Qt::NoButton)
    {
        QWidget* widget = control(picture);
        QMouseEvent event(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)),
                          Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }

    // View -> 1x to 4x, as the menu chooses it.
    void chooseViewScale(int scale)
    {
        control<QAction>(QStringLiteral("viewScale%1").arg(scale))->trigger();
        QApplication::processEvents();
    }

    // The canvas as shown on screen.
    QRgb shownPixel(QPoint at) { return control(controls::canvas)->grab().toImage().pixel(at); }
    Colour canvasPixel(int x, int y) { return state().document.canvas.point(x, y); }

    // Declared first so that it outlives the window, which keeps its
    // recovery file there.
    QTemporaryDir dataHome;
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> window;
};
