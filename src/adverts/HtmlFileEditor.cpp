/*
 * Lets the user pick a background colour, previews the advert page made with it and saves that
 * page as the HTML replacement file. Colours come from the swatch's dialog or from the dropper,
 * and both paths meet in showColor(), which builds the page. save() writes the page last built
 * there, so it has nothing to write until a colour has been shown.
 */
#include "adverts/HtmlFileEditor.h"

#include "adverts/ColorDialog.h"
#include "adverts/Dropper.h"
#include "engine/PatchTable.h"
#include "widgets/Handlers.h"
#include "widgets/MessageBox.h"
#include "widgets/Pictures.h"

#include "ui_HtmlFileEditor.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>

namespace adverts {

using namespace engine;
using namespace widgets;

namespace {
// The page last built by showColor(), empty until then. Being file-wide, it outlives the editor
// and can be read through previewHtml().
QString g_previewHtml;
constexpr QRgb kHoverPen = 0xFFFF0000; // pure red
} // namespace

const QString& previewHtml() {
    return g_previewHtml;
}

HtmlFileEditor::HtmlFileEditor(PatchEngine& engine, platform::Platform& system, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowCloseButtonHint), m_ui(std::make_unique<Ui::HtmlFileEditor>()),
      m_engine(engine), m_system(system), m_dropperTimer(new QTimer(this)) {
    setAttribute(Qt::WA_QuitOnClose, false); // closing the main window ends the program
    QFont font(QStringLiteral("Arial"));
    // Sized in pixels like the window, so the text keeps fitting whatever the screen's DPI.
    font.setPixelSize(12);
    setFont(font); // before the controls exist, so they are made with it rather than told of it
    m_ui->setupUi(this);
    setFixedSize(345, 295); // a dialog border: not resizable
    // Must come before the Dropper is made, which copies the label's pixmap as the one to put back
    // on release.
    m_ui->dropperPicture->setPixmap(pictureNamed(QStringLiteral("dropper")));
    m_ui->backgroundSwatch->setBrushColor(Qt::white);
    // The empty lifted pixmap leaves the frame bare while the dropper is in use.
    m_dropper = new Dropper(
        m_ui->dropperPicture, m_dropperTimer, QPixmap(), [this](ColorRef color) { showColor(color); }, this);
    m_ui->dropperPicture->installEventFilter(this);

    connect(m_ui->backgroundSwatch, &ColorSwatch::mouseEntered, this,
            [this] { m_ui->backgroundSwatch->setPenColor(QColor(kHoverPen)); });
    connect(m_ui->backgroundSwatch, &ColorSwatch::mouseLeft, this,
            [this] { m_ui->backgroundSwatch->setPenColor(ColorSwatch::framePen()); });
    connectHandler(m_ui->backgroundSwatch, &ColorSwatch::mouseReleased, this,
                   [this] { chooseBackgroundColor(); });
    connectHandler(m_ui->saveButton, &QPushButton::clicked, this, [this] { save(); });
    showReplacementFile();
}

// Defined here, where the included ui header makes Ui::HtmlFileEditor complete, as deleting it
// requires.
HtmlFileEditor::~HtmlFileEditor() = default;

void HtmlFileEditor::showReplacementFile() {
    // The file as it is at start-up; not reloaded when the editor is shown later.
    const auto file = m_system.nativePath(kHtmlReplacementPath);
    if (m_system.fileExists(kHtmlReplacementPath))
        m_ui->preview->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    else
        m_ui->preview->setPlainText(
            QCoreApplication::translate("HtmlFileEditor", "The HTML Replacement File does not exist yet."));
}

void HtmlFileEditor::showColor(ColorRef color) {
    m_ui->backgroundSwatch->setBrushColor(fromColorRef(color));
    g_previewHtml = QString::fromStdString(advertPageHtml(color));
    m_ui->preview->setHtml(g_previewHtml);
}

void HtmlFileEditor::chooseBackgroundColor() {
    // Cancelling gives no colour, so the swatch and the page stay as they were.
    if (const auto color = ColorDialog::choose(this))
        showColor(toColorRef(*color));
}

void HtmlFileEditor::save() {
    // Before a colour is chosen there is no page to save; the user's file stays as it is.
    if (g_previewHtml.isEmpty()) {
        MessageBox::plain(this, QCoreApplication::translate("HtmlFileEditor",
                                                            "Choose a background color first, then save."));
        return;
    }
    // Takes the string from advertPageHtml() rather than asking the preview for its HTML, which Qt
    // would generate anew in its own form.
    const std::string page = g_previewHtml.toStdString() + "\r\n";
    m_system.writeFile(kHtmlReplacementPath,
                       std::span(reinterpret_cast<const std::uint8_t*>(page.data()), page.size()));
    close();
}

// Drives the dropper from the label's mouse events. Press and release are consumed here, while
// enter and leave only recolour the frame and go on to the label. The release arrives even from
// outside the window because press() makes the label grab the mouse.
bool HtmlFileEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui->dropperPicture) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            m_dropper->press(static_cast<QMouseEvent*>(event)->button());
            return true;
        case QEvent::MouseButtonRelease:
            m_dropper->release(static_cast<QMouseEvent*>(event)->button());
            return true;
        case QEvent::Enter:
            m_ui->dropperFrame->setPenColor(QColor(kHoverPen));
            break;
        case QEvent::Leave:
            m_ui->dropperFrame->setPenColor(ColorSwatch::framePen());
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace adverts
