#include "shell/VersionsPage.h"

#include "shell/OptionLists.h"

#include "ui_VersionsPage.h"

namespace shell {

using namespace engine;

VersionsPage::VersionsPage(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::VersionsPage>()) {
    m_ui->setupUi(this);
    prepareOptionList(m_ui->supportedVersions);
    makeReadOnly(m_ui->supportedVersions);
    m_ui->supportedVersions->setColumnHidden(1, true); // "Version Numbers" and "Offsets" are never filled
    m_ui->supportedVersions->setColumnHidden(2, true);
}

// Defined here because unique_ptr needs the complete Ui::VersionsPage to delete it.
VersionsPage::~VersionsPage() = default;

} // namespace shell
