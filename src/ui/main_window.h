#pragma once

#include "core/editor_state.h"
#include "ui/startup_icons.h"

#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <memory>

class CanvasBox;
class FontDialog;
class Magnifier;
class QDockWidget;
class QAction;
class RecoveryKeeper;
class PictureBox;
class QActionGroup;
class QButtonGroup;
class QLabel;
class QMenu;
class QTimer;
class QPlainTextEdit;
class QPushButton;
class QScreen;
class QToolBar;
class RecentFilesMenu;
class TextPreview;
class ScaledLayout;

// Form1: the laid-out controls as the central widget, with the menu bar above
// them. Hands each event to its handler over the editor state and shows the
// state afterwards.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Dialogs& dialogs);
    ~MainWindow() override;

    // The start-up sequence. Returns false when the start-up load failed and
    // the program is to end. `notOpened` are further names the command line
    // gave, which the user is told were not opened.
    bool start(const QString& commandLine, const QStringList& notOpened = {});

    EditorState& state() { return m_state; }

    // Shows the editor state in the widgets: caption, labels, tool tips, text
    // tool and every surface.
    void refresh();

protected:
    void closeEvent(QCloseEvent* event) override;
    // A file or picture data dropped anywhere on the window (picture_commands.cpp).
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QWidget* buildForm();
    QPushButton* addButton(QWidget* form, const QString& name, const QString& caption, int leftTwips, int topTwips);
    QLabel* addLabel(QWidget* form, const QString& name, const QString& caption, int leftTwips, int topTwips,
                     int widthTwips, int heightTwips);
    PictureBox* addPicture(QWidget* form, const QString& name, Surface& surface, int leftTwips, int topTwips);
    void connectPictures(PictureBox* zoomView);
    template <typename CanvasView>
    void connectCanvasView(CanvasView* view);
    // The form's canvas's middle button centres the magnifier while there is
    // one to centre, and is then no tool's click (main_window_magnifier.cpp).
    bool middleButtonCentres(const QWidget* view, int button) const;
    // The magnifier dock and its View commands (main_window_magnifier.cpp).
    void buildMagnifier();
    void addMagnifierCommands(QMenu* view);
    // Keeps the dock's place, size and showing for the next start.
    void keepMagnifierLayout();
    // The first window's size: the form and the magnifier, within the screen
    // it opens on.
    void fitWindowToScreen(const QScreen* screen);
    void buildTransformMenu();
    void buildMenuBar();
    // Tools: every tool with its key, the brushes, the colour swap; the tool
    // bar shows the same tool actions (tools_menu.cpp).
    void buildToolsMenu(QMenu* tools);
    // Edit's Cut, Copy, Paste, Delete and selection items, the arrow keys that
    // move a selection and the timer that marches its outline
    // (selection_menu.cpp).
    void addSelectionCommands(QMenu* edit);
    void showSelection();
    void marchSelection();
    // The status bar's message, from the state (main_window.cpp).
    void showStatus();
    // The keyboard focus to the text box as it opens for a text, and back as
    // it closes (main_window.cpp).
    void showTextEntryFocus(bool open);
    void buildToolBar();
    void addToolPictures(int viewScale);
    void showTools();
    // View: the scale chosen, remembered for the next run and shown.
    void chooseViewScale(int scale);
    // The scale shown, without remembering it; the window keeps on its screen.
    void setViewScale(int scale);
    // The screen's available area, less the window's frame.
    QSize roomOnScreen() const;
    // A shown window larger than that shrinks, no further than its layout
    // lets it; either way it moves only as far as keeps it on the screen.
    void fitWithinScreen();
    // A shown window takes the size it first opened with, as its form and
    // magnifier are now, and stays on its screen.
    void refitWindow();
    // Offers the scales whose window the screen's available area holds, and
    // steps down to the largest of them if the scale shown is larger; a shown
    // window larger than the screen shrinks to it. Scale 1 is always offered
    // (main_window_view.cpp).
    void offerScalesThatFit(const QScreen* screen);
    // Offers them again whenever the window moves to another screen or its
    // screen's available area changes.
    void watchScreen();
    // Lays the window out at the state's scale; refresh() then places the
    // text preview.
    void showViewScale();
    // File's Import Picture and Export PNG; Edit's Dither Pictures, kept
    // between runs (picture_commands.cpp).
    void addPictureCommands(QMenu* file);
    void addDitherChoice(QMenu* edit);
    // Runs a handler over the state, then shows what it changed.
    template <typename Handler>
    void run(Handler handler)
    {
        handler(m_state);
        refresh();
    }

    void exitCommand();
    // The program ends: the work is settled, so nothing is kept for recovery.
    void end();
    void showTransformMenu();
    void openFontDialog();

    // First, so that the icons are made while the rest is built.
    StartupIcons m_startupIcons;
    EditorState m_state;
    CanvasBox* m_canvas = nullptr;
    Magnifier* m_magnifier = nullptr;
    QDockWidget* m_magnifierDock = nullptr;
    PictureBox* m_chart = nullptr;
    PictureBox* m_swatch = nullptr;
    PictureBox* m_progressStrip = nullptr;
    QList<PictureBox*> m_pictures;
    QLabel* m_readout = nullptr;
    QLabel* m_zoomLabel = nullptr;
    TextPreview* m_preview = nullptr;
    QPlainTextEdit* m_textEntry = nullptr;
    QPushButton* m_transformButton = nullptr;
    QMenu* m_transformMenu = nullptr;
    FontDialog* m_fontDialog = nullptr;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
    std::unique_ptr<RecoveryKeeper> m_recovery;
    // Set while Exit closes the window: its own question has settled the work.
    bool m_ending = false;
    // Set once start() has shown the window: the dock's signals before that
    // echo the layout being restored, not a choice of the user's.
    bool m_shown = false;
    // Set once the window has accepted its closing: the dock, floated, is
    // hidden with it, and that is not a choice of the user's either.
    bool m_closed = false;
    // Set while the status bar tells how to place the floating picture.
    bool m_statusWhileFloating = false;
    // A pending text's stamp as the preview shows it, and where on the canvas:
    // the magnifier draws it with the other overlays.
    struct PendingText {
        QImage stamp;
        QPoint at;
        QRect area() const { return stamp.isNull() ? QRect() : QRect(at, stamp.size()); }
    } m_pendingText;
    // Where the keys went before a text was placed, to go back to after it.
    QPointer<QWidget> m_focusBeforeText;
    QButtonGroup* m_toolButtons = nullptr;
    QActionGroup* m_toolActions = nullptr;
    QList<QAction*> m_nudgeActions;
    QAction* m_dropAction = nullptr;
    QList<QAction*> m_floatingActions;
    QTimer* m_antsTimer = nullptr;
    QActionGroup* m_brushSizes = nullptr;
    QActionGroup* m_brushShapes = nullptr;
    QToolBar* m_toolBar = nullptr;
    QActionGroup* m_viewScales = nullptr;
    RecentFilesMenu* m_recentMenu = nullptr;
    std::unique_ptr<ScaledLayout> m_scaledForm;
    // The watch on the available area of the screen the window is on.
    QMetaObject::Connection m_screenAreaWatch;
};
