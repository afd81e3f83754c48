#pragma once

#include "engine/Vantrel.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TfrmEdit;
}
class Dropper;
class QTimer;

// The last page built in the editor; empty until a colour is chosen there.
const QString& PreviewHtml();

// The editor of the HTML replacement file: previews it and saves it with another colour.
class TfrmEdit : public QWidget {
    Q_OBJECT
public:
    explicit TfrmEdit(PatchEngine& engine, platform::Platform& system = platform::current(),
                      QWidget* parent = nullptr);
    ~TfrmEdit() override;

    Ui::TfrmEdit* form() const { return ui.get(); }

    void shColorMouseUp();
    void btnSaveClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void showColor(TColor color);

    std::unique_ptr<Ui::TfrmEdit> ui;
    PatchEngine& m_engine;
    platform::Platform& m_system;
    QTimer* tmrDropp;
    Dropper* m_dropper;
};
