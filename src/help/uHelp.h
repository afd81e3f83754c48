#pragma once

#include <QWidget>

class QTextBrowser;
class TmxStorage;

// The help document window; hidden on close and shown again as the user left it. The document is read
// when the window first shows, not when the program starts.
class TfrmHelp : public QWidget {
    Q_OBJECT
public:
    // `storage` must outlive the window.
    explicit TfrmHelp(const TmxStorage& storage, QWidget* parent = nullptr);

    QTextBrowser* browser() const { return wbHelp; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();

    const TmxStorage& m_storage;
    QTextBrowser* wbHelp;
    bool m_loaded = false;
};
