#include "shell/AboutAdvertsPage.h"

#include "help/Previews.h"
#include "shell/OptionLists.h"
#include "shell/WindowState.h"
#include "widgets/Handlers.h"

#include "ui_AboutAdvertsPage.h"

#include <QShowEvent>

namespace shell {

using namespace engine;
using namespace skins;
using namespace widgets;
using namespace help;

AboutAdvertsPage::AboutAdvertsPage(WindowState& state, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::AboutAdvertsPage>()), m_state(state) {
    m_ui->setupUi(this);
    prepareOptionList(m_ui->advertList);
    m_ui->advertList->setColumnWidth(0, 180);
    makeReadOnly(m_ui->advertList);
    m_ui->advertList->setColumnHidden(1, true); // the descriptions, shown below the picture
    m_ui->advertDescription->setTextFormat(Qt::PlainText);
    m_ui->advertDescription->setText(listItem(m_ui->advertList, 0)->text(1));
    // Every change of selection, the row left first and the row entered last, so the latter stays shown.
    connectHandler(m_ui->advertList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                   [this](const QItemSelection& selected, const QItemSelection& deselected) {
                       for (const QModelIndex& index : deselected.indexes())
                           showAdvert(m_ui->advertList->itemFromIndex(index));
                       for (const QModelIndex& index : selected.indexes())
                           showAdvert(m_ui->advertList->itemFromIndex(index));
                   });
}

AboutAdvertsPage::~AboutAdvertsPage() = default;

void AboutAdvertsPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_ui->advertPreview->pixmap().isNull()) // the first advert's picture, decoded when first seen
        runHandler(this, [this] { loadPreview(m_state.storedFiles, 0, m_ui->advertPreview); });
}

void AboutAdvertsPage::showAdvert(QTreeWidgetItem* item) {
    const int index = itemIndex(m_ui->advertList, item);
    if (index < 0)
        return;
    loadPreview(m_state.storedFiles, index, m_ui->advertPreview);
    m_ui->advertDescription->setText(item->text(1));
}

} // namespace shell
