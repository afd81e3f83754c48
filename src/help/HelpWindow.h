#pragma once

#include <QWidget>

class QTextBrowser;
namespace skins {
class StoredFiles;
}

namespace help {

// The help document window; hidden on close and shown again as the user left it. The document is read
// when the window first shows, not when the program starts.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // `storage` must outlive the window.
    explicit HelpWindow(const skins::StoredFiles& storage, QWidget* parent = nullptr);

    QTextBrowser* browser() const { return m_browser; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void loadDocument();
    static QString translatedDocument();

    const skins::StoredFiles& m_storage;
    QTextBrowser* m_browser;
    bool m_loaded = false;
};

} // namespace help
