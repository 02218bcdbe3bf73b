#pragma once

#include "core/dialogs.h"

#include <QDialog>
#include <QElapsedTimer>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;

// Import Picture's choices: how the picture meets the canvas, how it is
// scaled, how its colours are snapped and where it goes, with a preview at
// its real size of the canvas the choice gives. The dialog is up while the
// picture is still being read (a progress bar shows how far, for a picture
// that takes a while) and the preview follows once it is read; it closes by
// itself, as cancelled, when the picture cannot be read. Each preview is
// made once, by the source, the very thing that makes the result, and OK
// hands over that result rather than making it again.
class ImportDialog : public QDialog {
    Q_OBJECT
public:
    ImportDialog(const QString& name, ImportSource& source, ImportChoice initial, QWidget* parent);

    ImportChoice choice() const;
    // What the preview shows: the source's result for choice(), or nothing
    // before the picture is read.
    const ImportResult& shownResult() const { return m_shown; }

private:
    QRadioButton* addChoice(QGroupBox* group, QButtonGroup* buttons, const QString& name, const QString& caption,
                            int id);
    // Follows the reading until it ends, then shows the picture or gives up.
    void followReading();
    void showPreview();

    ImportSource& m_source;
    QString m_name;
    bool m_read = false;
    ImportResult m_shown;
    QElapsedTimer m_sinceOpened;
    QTimer* m_readingTimer = nullptr;
    QLabel* m_about = nullptr;
    QLabel* m_previewLabel = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_ok = nullptr;
    QGroupBox* m_scalingGroup = nullptr;
    QButtonGroup* m_framing = nullptr;
    QButtonGroup* m_scaling = nullptr;
    QButtonGroup* m_method = nullptr;
    QButtonGroup* m_placement = nullptr;
    QCheckBox* m_keepEntries = nullptr;
};
