#include "shell/VersionsPage.h"

#include "shell/OptionLists.h"

#include "ui_VersionsPage.h"

VersionsPage::VersionsPage(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::VersionsPage>()) {
    ui->setupUi(this);
    prepareOptionList(ui->supportedVersions);
    makeReadOnly(ui->supportedVersions);
    ui->supportedVersions->setColumnHidden(1, true); // "Version Numbers" and "Offsets" are never filled
    ui->supportedVersions->setColumnHidden(2, true);
}

VersionsPage::~VersionsPage() = default;
