#pragma once

#include <QDialog>
#include <QFont>

// Form3: font name, size and style for the text tool. Hiding keeps it, so its
// lists, selection and ticks persist between uses.
class FontDialog : public QDialog {
    Q_OBJECT
public:
    explicit FontDialog(QWidget* mainWindow);

signals:
    // OK was pressed with this font.
    void fontChosen(const QFont& font);
};
