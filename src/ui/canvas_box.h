#pragma once

#include "core/editor_state.h"
#include "ui/picture_box.h"

// The form's canvas (Picture1): the canvas surface with the pending shape and
// the brush outline laid over it.
class CanvasBox : public PictureBox {
    Q_OBJECT
public:
    CanvasBox(const QString& objectName, EditorState& state, QWidget* parent);

    // Repaints where the overlays were last shown and where they are now.
    void showOverlays();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const EditorState& m_state;
    QRect m_overlaysShown; // canvas pixels
};
