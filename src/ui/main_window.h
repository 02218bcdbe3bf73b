#pragma once

#include "core/editor_state.h"

#include <QHash>
#include <QWidget>

class FontDialog;
class PictureBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

// Form1: lays out the controls, hands each event to its handler over the
// editor state, and shows the state afterwards.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(Dialogs& dialogs);
    ~MainWindow() override;

    // The start-up sequence. Returns false when the start-up load failed and
    // the program is to end.
    bool start(const QString& commandLine);

    EditorState& state() { return m_state; }

    // Shows the editor state in the widgets: caption, labels, tool tips, text
    // tool and every surface.
    void refresh();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPushButton* addButton(const QString& name, const QString& caption, int leftTwips, int topTwips);
    QLabel* addLabel(const QString& name, const QString& caption, int leftTwips, int topTwips,
                     int widthTwips, int heightTwips);
    PictureBox* addPicture(const QString& name, Surface& surface, int leftTwips, int topTwips);
    void buildMenu();
    template <typename Handler>
    void onClick(QPushButton* button, Handler handler);

    void exitCommand();
    void showTransformMenu();
    void openFontDialog();

    EditorState m_state;
    PictureBox* m_canvas = nullptr;
    PictureBox* m_chart = nullptr;
    PictureBox* m_swatch = nullptr;
    QList<PictureBox*> m_pictures;
    QLabel* m_readout = nullptr;
    QLabel* m_zoomLabel = nullptr;
    QLabel* m_preview = nullptr;
    QPlainTextEdit* m_textEntry = nullptr;
    QPushButton* m_transformButton = nullptr;
    QMenu* m_transformMenu = nullptr;
    FontDialog* m_fontDialog = nullptr;
};
