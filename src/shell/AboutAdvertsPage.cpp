#include "shell/AboutAdvertsPage.h"

#include "help/Previews.h"
#include "shell/OptionLists.h"
#include "shell/WindowState.h"
#include "widgets/Handlers.h"

#include "ui_AboutAdvertsPage.h"

#include <QShowEvent>

AboutAdvertsPage::AboutAdvertsPage(WindowState& state, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::AboutAdvertsPage>()), m_state(state) {
    ui->setupUi(this);
    prepareOptionList(ui->advertList);
    ui->advertList->setColumnWidth(0, 180);
    makeReadOnly(ui->advertList);
    ui->advertList->setColumnHidden(1, true); // the descriptions, shown below the picture
    ui->advertDescription->setTextFormat(Qt::PlainText);
    ui->advertDescription->setText(listItem(ui->advertList, 0)->text(1));
    // Every change of selection, the row left first and the row entered last, so the latter stays shown.
    connectHandler(ui->advertList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                   [this](const QItemSelection& selected, const QItemSelection& deselected) {
                       for (const QModelIndex& index : deselected.indexes())
                           showAdvert(ui->advertList->itemFromIndex(index));
                       for (const QModelIndex& index : selected.indexes())
                           showAdvert(ui->advertList->itemFromIndex(index));
                   });
}

AboutAdvertsPage::~AboutAdvertsPage() = default;

void AboutAdvertsPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (ui->advertPreview->pixmap().isNull()) // the first advert's picture, decoded when first seen
        runHandler(this, [this] { loadPreview(m_state.storedFiles, 0, ui->advertPreview); });
}

void AboutAdvertsPage::showAdvert(QTreeWidgetItem* item) {
    const int index = itemIndex(ui->advertList, item);
    if (index < 0)
        return;
    loadPreview(m_state.storedFiles, index, ui->advertPreview);
    ui->advertDescription->setText(item->text(1));
}
