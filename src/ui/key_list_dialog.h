#pragma once

#include "core/dialogs.h"

#include <QDialog>
#include <vector>

// A list of keys and what they do, in two columns wide enough for their
// longest line, so that nothing is cut short or wrapped out of line.
class KeyListDialog : public QDialog {
    Q_OBJECT

public:
    KeyListDialog(const QString& title, const std::vector<KeyHelp>& keys, QWidget* parent = nullptr);
};
