#pragma once

#include "engine/Vantrel.h"
#include "platform/Platform.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TfrmQLXP;
}
class QTimer;
class QTreeWidgetItem;

// The main window: eight tabs of options, information and actions.
class TfrmQLXP : public QWidget {
    Q_OBJECT
public:
    explicit TfrmQLXP(platform::Platform& system = platform::current(), QWidget* parent = nullptr);
    ~TfrmQLXP() override;

    Ui::TfrmQLXP* form() const { return ui.get(); }
    TPellum& engine() const { return *Engine; }

    // The availability of an option, worked out afresh; a failing read counts as unavailable.
    bool advertOptionPaintedGrey(int index);
    bool advertOptionRefused(int index);
    bool cleanOptionUnavailable(int index);

    // A later copy of the program asked this one to come forward.
    void bringForward();

    void tbAdvertsShow();
    void tbUIShow();
    void lvOptionsItemChecked(QTreeWidgetItem* item);
    void lvCleanItemChecked(QTreeWidgetItem* item);
    void btnCallmClick();
    void btnCalluClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void setUpLists();
    void connectHandlers();
    void tabShown(int index);

    std::unique_ptr<Ui::TfrmQLXP> ui;
    platform::Platform& m_system;
    std::unique_ptr<TPellum> Engine;
    QTimer* tmrDrop;
};
