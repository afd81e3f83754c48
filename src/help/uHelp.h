#pragma once

#include <QWidget>

class QTextBrowser;
class TmxStorage;

// The help document window; hidden on close and shown again as the user left it.
class TfrmHelp : public QWidget {
    Q_OBJECT
public:
    explicit TfrmHelp(const TmxStorage& storage, QWidget* parent = nullptr);

    QTextBrowser* browser() const { return wbHelp; }

private:
    void FormCreate(const TmxStorage& storage);

    QTextBrowser* wbHelp;
};
