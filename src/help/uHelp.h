#pragma once

#include <QWidget>

// The help document window; hidden on close and shown again as the user left it.
class TfrmHelp : public QWidget {
    Q_OBJECT
public:
    explicit TfrmHelp(QWidget* parent = nullptr);
};
