#pragma once

#include "core/picture_intake.h"

#include <QDialog>
#include <QImage>
#include <functional>

class QLabel;
class QRadioButton;

// Import Picture's choices: how the picture fits the canvas and how its
// colours are snapped, with a preview of the canvas the choice gives, at its
// real size, redrawn whenever the choice changes. The preview is drawn by the
// function the command hands over, the very one that makes the canvas, so
// what OK gives is what was shown.
class ImportDialog : public QDialog {
    Q_OBJECT
public:
    using Preview = std::function<QImage(PictureIntake)>;

    ImportDialog(const QString& name, QSize size, Preview preview, PictureIntake initial, QWidget* parent);

    PictureIntake choice() const;
    // The picture the preview shows now.
    const QImage& previewImage() const { return m_shown; }

private:
    QRadioButton* addChoice(QWidget* group, const QString& name, const QString& caption);
    void showPreview();

    Preview m_preview;
    QImage m_shown;
    QLabel* m_previewLabel = nullptr;
    QRadioButton* m_fitSmooth = nullptr;
    QRadioButton* m_fitNearest = nullptr;
    QRadioButton* m_fitNone = nullptr;
    QRadioButton* m_snapNearest = nullptr;
    QRadioButton* m_snapDither = nullptr;
};
