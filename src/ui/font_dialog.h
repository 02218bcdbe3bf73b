#pragma once

#include <QDialog>
#include <QFont>
#include <QPoint>
#include <memory>

class QCheckBox;
class QListWidget;
class ScaledLayout;

// Form3: font name, size and style for the text tool. Hiding keeps it, so its
// lists, selection and ticks persist between uses. Closing it without OK is a
// cancel: the last accepted selection comes back and no font is chosen.
class FontDialog : public QDialog {
    Q_OBJECT
public:
    explicit FontDialog(QWidget* mainWindow);
    ~FontDialog() override;

    // Where the dialog's frame is laid out, in pixels.
    static constexpr QPoint laidOutPosition {5415 / 15, 5370 / 15};

    void reject() override;

    // Lays the dialog out at a whole multiple of its size, as the main window is.
    void setScale(int scale);

signals:
    // OK was pressed with this font.
    void fontChosen(const QFont& font);

private:
    struct Selection {
        int nameRow = -1;
        int sizeRow = -1;
        bool bold = false;
        bool italic = false;
        bool underline = false;
    };

    void okClicked();
    Selection selection() const;
    void select(const Selection& selection);

    QListWidget* m_names = nullptr;
    QListWidget* m_sizes = nullptr;
    QCheckBox* m_bold = nullptr;
    QCheckBox* m_italic = nullptr;
    QCheckBox* m_underline = nullptr;
    Selection m_accepted;
    std::unique_ptr<ScaledLayout> m_scaledLayout;
};
