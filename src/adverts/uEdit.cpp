/*
 * Previews the HTML replacement file and rebuilds it with a chosen background colour. The colour
 * dialog and the dropper both end in showColor, which makes the page, keeps it in g_previewHtml
 * and displays it; saving writes that kept text. The file on disk is read for display at
 * construction and never becomes the kept page, so saving needs a colour first. The mouse reaches
 * the dropper through an event filter on its picture.
 */
#include "adverts/uEdit.h"

#include "adverts/ColorDialog.h"
#include "adverts/Dropper.h"
#include "engine/PatchTable.h"
#include "widgets/Handlers.h"
#include "widgets/MessageBox.h"
#include "widgets/Pictures.h"

#include "ui_uEdit.h"

#include <QMouseEvent>
#include <QTimer>
#include <QUrl>

namespace {
// One page for the whole process, not one per window: it outlives the editor that built it, and
// another editor would save it without a new choice.
QString g_previewHtml;
constexpr QRgb kHoverPen = 0xFFFF0000; // pure red
} // namespace

const QString& PreviewHtml() {
    return g_previewHtml;
}

TfrmEdit::TfrmEdit(PatchEngine& engine, platform::Platform& system, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowCloseButtonHint), ui(std::make_unique<Ui::TfrmEdit>()),
      m_engine(engine), m_system(system), tmrDropp(new QTimer(this)) {
    setAttribute(Qt::WA_QuitOnClose, false); // closing the main window ends the program
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    setFont(font); // before the controls exist, so they are made with it rather than told of it
    ui->setupUi(this);
    setFixedSize(345, 295); // a dialog border: not resizable
    ui->imgCDrop->setPixmap(Picture(QStringLiteral("dropper")));
    ui->imgDropp->setPixmap(ui->imgCDrop->pixmap());
    // The two hidden labels only hold pictures: imgCDrop's has just been copied to imgDropp, and
    // imgBlank's is handed to the dropper.
    ui->imgBlank->hide();
    ui->imgCDrop->hide();
    ui->shColor->setBrushColor(Qt::white);
    m_dropper = new Dropper(
        ui->imgDropp, tmrDropp, ui->imgBlank->pixmap(), [this](TColor color) { showColor(color); }, this);
    // Installed after m_dropper is made, because the filter calls it on every press and release.
    ui->imgDropp->installEventFilter(this);

    connect(ui->shColor, &ColorSwatch::mouseEntered, this,
            [this] { ui->shColor->setPenColor(QColor(kHoverPen)); });
    connect(ui->shColor, &ColorSwatch::mouseLeft, this,
            [this] { ui->shColor->setPenColor(ColorSwatch::framePen()); });
    connectHandler(ui->shColor, &ColorSwatch::mouseReleased, this, [this] { shColorMouseUp(); });
    connectHandler(ui->btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    FormCreate();
}

TfrmEdit::~TfrmEdit() = default;

// Neither branch touches g_previewHtml, so seeing the file here does not make it a page to save.
void TfrmEdit::FormCreate() {
    // The file as it is at start-up; not reloaded when the editor is shown later.
    const auto file = m_system.nativePath(HtmlReplacementPath);
    if (m_system.fileExists(HtmlReplacementPath))
        ui->wbPreview->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    else
        ui->wbPreview->setPlainText(QStringLiteral("The HTML Replacement File does not exist yet."));
}

// Swatch, kept page and preview change together, so the page on view after a choice is the one
// btnSaveClick writes.
void TfrmEdit::showColor(TColor color) {
    ui->shColor->setBrushColor(fromColorRef(color));
    g_previewHtml = QString::fromStdString(AdvertPage(color));
    ui->wbPreview->setHtml(g_previewHtml);
}

void TfrmEdit::shColorMouseUp() {
    // A cancelled dialog gives no colour, and everything stays as it was.
    if (const auto color = ColorDialog::choose(this))
        showColor(toColorRef(*color));
}

void TfrmEdit::btnSaveClick() {
    // Before a colour is chosen there is no page to save; the user's file stays as it is.
    if (g_previewHtml.isEmpty()) {
        MessageBox::plain(this, QStringLiteral("Choose a background color first, then save."));
        return;
    }
    // The file gets a line end that PreviewHtml() lacks. `page` has to stay a named variable, as
    // the span below points into its bytes.
    const std::string page = g_previewHtml.toStdString() + "\r\n";
    m_system.writeFile(HtmlReplacementPath,
                       std::span(reinterpret_cast<const std::uint8_t*>(page.data()), page.size()));
    close();
}

// Presses and releases are passed to the dropper and stop here, so the label never handles them.
// Enter and Leave only recolour the frame and go on to the base class, as does an event of another
// object.
bool TfrmEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->imgDropp) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            m_dropper->press(static_cast<QMouseEvent*>(event)->button());
            return true;
        case QEvent::MouseButtonRelease:
            m_dropper->release(static_cast<QMouseEvent*>(event)->button());
            return true;
        case QEvent::Enter:
            ui->shDrop->setPenColor(QColor(kHoverPen));
            break;
        case QEvent::Leave:
            ui->shDrop->setPenColor(ColorSwatch::framePen());
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
