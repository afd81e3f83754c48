#pragma once

#include <QWidget>

// The editor of the HTML replacement file: previews it and saves it with another colour.
class TfrmEdit : public QWidget {
    Q_OBJECT
public:
    explicit TfrmEdit(QWidget* parent = nullptr);
};
