#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TfrmUpdate;
}

// The splash "Checking for updates ...", up while the program starts and around a manual update check.
class TfrmUpdate : public QWidget {
    Q_OBJECT
public:
    explicit TfrmUpdate(QWidget* parent = nullptr);
    ~TfrmUpdate() override;

    // Shows the splash and paints it at once, before anything slow runs.
    void showNow();

private:
    std::unique_ptr<Ui::TfrmUpdate> ui;
};
