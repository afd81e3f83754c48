#pragma once

#include "engine/PatchEngine.h"

#include <QWidget>

#include <memory>

namespace Ui {
class HtmlFileEditor;
}
class QTimer;

namespace adverts {

using namespace engine;

class Dropper;

// The last page built in the editor; empty until a colour is chosen there.
const QString& previewHtml();

// The editor of the HTML replacement file: previews it and saves it with another colour.
class HtmlFileEditor : public QWidget {
    Q_OBJECT
public:
    explicit HtmlFileEditor(PatchEngine& engine, platform::Platform& system = platform::current(),
                            QWidget* parent = nullptr);
    ~HtmlFileEditor() override;

    Ui::HtmlFileEditor* form() const { return m_ui.get(); }

    void chooseBackgroundColor();
    void save();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showReplacementFile();
    void showColor(ColorRef color);

    std::unique_ptr<Ui::HtmlFileEditor> m_ui;
    PatchEngine& m_engine;
    platform::Platform& m_system;
    QTimer* m_dropperTimer;
    Dropper* m_dropper;
};

} // namespace adverts
