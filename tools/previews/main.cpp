// Draws the six advert preview pictures of the About Adverts tab: mock-ups of the messenger's windows,
// made of plain shapes and invented text, with the advert in each framed in red. Run by hand when a
// picture changes: quellix-previews <output folder>. Needs Qt's "jpg" image plug-in.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <cstdio>

namespace {

// A light blue and grey palette in the style of the messenger's era.
const QColor kFrame(0x1B, 0x57, 0xC4);
const QColor kClient(0xE9, 0xEF, 0xF8);
const QColor kBorder(0x8E, 0xA4, 0xC1);
const QColor kText(0x1E, 0x1E, 0x1E);
const QColor kGrey(0x70, 0x78, 0x84);
const QColor kSelect(0xC9, 0xDD, 0xF7);
const QColor kAdvertFrame(0xE0, 0x10, 0x10);
const QColor kOnline(0x3C, 0xB0, 0x2C);
const QColor kIdle(0xF0, 0xB4, 0x00);
// Besides being drawn, this colour serves as a contact's state in mainWindow(), where rows are
// compared with it to pick a grey, non-bold name. Another state given the same colour would be
// shown as offline too.
const QColor kOffline(0xA8, 0xAE, 0xB6);

// Height of the title bar. window() uses it for the gradient, the caption text, the vertical place
// of the caption buttons and the top of the client area, so changing it moves the contents of the
// pictures down or up as well.
constexpr int kTitleHeight = 26;
// Width of the frame left visible at the left, right and bottom of the client area; the title bar
// takes its place at the top.
constexpr int kEdge = 4;

// The families are tried in order, so the text widths depend on the fonts installed where the tool
// runs. The size is in pixels, not points, because the layouts are in pixels and must not change
// with the screen's resolution.
QFont font(int pixels, bool bold = false, bool italic = false) {
    QFont f;
    f.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// Keeps one-pixel outlines sharp when antialiasing is on.
QRectF crisp(const QRect& r) {
    // A one-pixel pen is centred on its path, so a path on whole coordinates would smear over two
    // pixel rows. For a rectangle at 10 that is 20 wide, the path runs from 10.5 to 29.5 and the
    // pen covers just pixels 10 and 29, the first and last of the rectangle.
    return QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
}

// Sets the painter's font and pen and leaves them set, so code that draws shapes after a call has
// to choose its own pen again. By default the text is one line, centred vertically; wrapping needs
// Qt::TextWordWrap in flags. Text too long for the rectangle is cut off at its edge.
void text(QPainter& p, const QRect& r, const QString& s, const QFont& f, const QColor& c,
          int flags = Qt::AlignLeft | Qt::AlignVCenter) {
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, flags, s);
}

// Fills r from top to bottom with a gradient inside a one-pixel outline. The gradient is given in
// picture coordinates, so it has to be built anew from the rectangle being filled. Pen and brush
// stay changed afterwards.
void panel(QPainter& p, const QRect& r, const QColor& top, const QColor& bottom, const QColor& line) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(line);
    p.setBrush(g);
    p.drawRect(crisp(r));
}

void whiteBox(QPainter& p, const QRect& r) {
    p.setPen(kBorder);
    p.setBrush(Qt::white);
    p.drawRect(crisp(r));
}

// A strong button gets a bluer lower shade and a bold label, which marks the main action of a
// window, such as Send or Join Room.
void button(QPainter& p, const QRect& r, const QString& label, bool strong = false) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, strong ? QColor(0xC4, 0xD9, 0xF5) : QColor(0xDD, 0xE3, 0xEA));
    p.setPen(QColor(0x70, 0x8B, 0xB0));
    p.setBrush(g);
    p.drawRoundedRect(crisp(r), 3, 3);
    text(p, r, label, font(11, strong), kText, Qt::AlignCenter);
}

// The text is grey and italic because it stands for the hint of an empty field; typed text in the
// message box is drawn by typingArea() in the normal colour instead.
void edit(QPainter& p, const QRect& r, const QString& hint) {
    whiteBox(p, r);
    text(p, r.adjusted(5, 0, -4, 0), hint, font(11, false, true), kGrey);
}

// The status light in front of a contact.
void dot(QPainter& p, const QPoint& centre, const QColor& c) {
    // The outline is derived from the fill, so a new state colour needs no outline colour of its
    // own. darker(140) divides the brightness by 1.4.
    p.setPen(c.darker(140));
    p.setBrush(c);
    p.drawEllipse(QPointF(centre), 4.5, 4.5);
}

// A head-and-shoulders silhouette standing for a contact's picture.
void avatar(QPainter& p, const QRect& r, const QColor& back) {
    // The background and outline are drawn before the clip is set, so that the outline keeps its
    // full width.
    p.setPen(kBorder);
    p.setBrush(back);
    p.drawRect(crisp(r));
    p.save();
    // The clip lies one pixel inside the outline, which the silhouette would otherwise paint over.
    // It also crops the shoulders: in a 40-pixel picture their ellipse runs from about 23 to 55,
    // and what lies below the box is cut away. The save() and restore() around it keep the clip
    // from reaching later drawing.
    p.setClipRect(r.adjusted(1, 1, -1, -1));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    // The silhouette is laid out in fractions of the box, so it fits the square pictures of 40 and
    // 44 pixels as well as the 62 by 50 one in the video call.
    const double w = r.width();
    const double h = r.height();
    p.drawEllipse(QRectF(r.left() + w * 0.32, r.top() + h * 0.16, w * 0.36, h * 0.38));
    p.drawEllipse(QRectF(r.left() + w * 0.12, r.top() + h * 0.58, w * 0.76, h * 0.8));
    p.restore();
}

// A round smiling face, the messenger's own little icon.
void smiley(QPainter& p, const QPointF& c, double radius) {
    p.setPen(QPen(QColor(0x8A, 0x60, 0x00), 1));
    p.setBrush(QColor(0xFF, 0xD2, 0x2E));
    p.drawEllipse(c, radius, radius);
    p.setBrush(QColor(0x40, 0x30, 0x00));
    p.setPen(Qt::NoPen);
    // The eyes sit at equal distances left and right of the centre and, like the mouth, scale with
    // the radius. The pen widths do not, so a very small face would look heavier.
    p.drawEllipse(c + QPointF(-radius * 0.35, -radius * 0.25), radius * 0.12, radius * 0.16);
    p.drawEllipse(c + QPointF(radius * 0.35, -radius * 0.25), radius * 0.12, radius * 0.16);
    p.setPen(QPen(QColor(0x40, 0x30, 0x00), 1.2));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at 200 degrees and spanning 140 ends at 340 and passes through 270, the lowest point, which
    // makes the curve a smile.
    p.drawArc(QRectF(c.x() - radius * 0.55, c.y() - radius * 0.45, radius * 1.1, radius * 1.0), 200 * 16,
              140 * 16);
}

// Draws a whole window filling the picture (title bar, caption buttons, edges) and returns its client
// area.
QRect window(QPainter& p, const QSize& size, const QString& caption, bool dialog = false) {
    // Must be the first drawing in a picture: it paints over the whole area, and it ends its own
    // clip by switching clipping off rather than by restoring an earlier one.
    const QRect all(QPoint(0, 0), size);
    p.setPen(Qt::NoPen);
    p.setBrush(kFrame);
    p.drawRoundedRect(QRectF(all), 7, 7);
    // Squares off the lower corners by painting over everything from y = 10 down. The rounding of
    // 7 pixels at the top stays, and the picture's white fill shows through there.
    p.drawRect(QRect(0, 10, size.width(), size.height() - 10));

    QLinearGradient bar(0, 0, 0, kTitleHeight);
    bar.setColorAt(0, QColor(0x5A, 0x9C, 0xF5));
    bar.setColorAt(0.15, QColor(0x2A, 0x6E, 0xE0));
    bar.setColorAt(0.6, QColor(0x1B, 0x57, 0xC4));
    bar.setColorAt(1, QColor(0x16, 0x4C, 0xB4));
    p.setBrush(bar);
    QPainterPath top;
    // The path is 8 pixels taller than the title bar, so its lower rounded corners begin at 27,
    // below the clip that ends at 26. The bar thus has round corners at the top and a straight
    // lower edge.
    top.addRoundedRect(QRectF(0, 0, size.width(), kTitleHeight + 8), 7, 7);
    p.setClipRect(QRect(0, 0, size.width(), kTitleHeight));
    p.drawPath(top);
    p.setClipping(false);

    smiley(p, QPointF(14, 13), 7);
    QFont title = font(12, true);
    p.setFont(title);
    p.setPen(QColor(0x0A, 0x2A, 0x70));
    // The caption is drawn twice: first dark and one pixel to the right and down as a shadow, then
    // white on top. The width leaves room for the buttons: the white text ends at 84 pixels from
    // the right edge, and three buttons begin at 69 (three of 19, two gaps of 3 and a margin of
    // 6).
    p.drawText(QRect(27, 1, size.width() - 110, kTitleHeight), Qt::AlignLeft | Qt::AlignVCenter, caption);
    p.setPen(Qt::white);
    p.drawText(QRect(26, 0, size.width() - 110, kTitleHeight), Qt::AlignLeft | Qt::AlignVCenter, caption);

    // Caption buttons, right to left: close, then maximise and minimise for ordinary windows.
    const int side = 19;
    // x is the left edge of the next button and moves left by 22 for each one. With a bar of 26
    // and a side of 19, y is 7 / 2 + 1 = 4 in whole numbers.
    int x = size.width() - 6 - side;
    const int y = (kTitleHeight - side) / 2 + 1;
    // The order matters twice: the first entry lands at the far right, and the loop compares these
    // words to choose colours and symbols. A word it doesn't know would get the minimise bar.
    const QStringList glyphs =
        dialog ? QStringList{QStringLiteral("close")}
               : QStringList{QStringLiteral("close"), QStringLiteral("max"), QStringLiteral("min")};
    for (const QString& g : glyphs) {
        const QRect b(x, y, side, side);
        QLinearGradient face(b.topLeft(), b.bottomLeft());
        const bool close = g == QLatin1String("close");
        face.setColorAt(0, close ? QColor(0xF0, 0x8A, 0x6A) : QColor(0x6F, 0xA4, 0xF8));
        face.setColorAt(1, close ? QColor(0xC8, 0x3A, 0x14) : QColor(0x22, 0x5F, 0xD8));
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(face);
        p.drawRoundedRect(crisp(b), 3, 3);
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(Qt::NoBrush);
        if (close) {
            // QRect::right() is left + width - 1, hence the uneven offsets: in a 19-pixel button
            // the cross runs from 5.5 to 18 - 4.5 = 13.5, evenly around the centre at 9.5.
            p.drawLine(QPointF(b.left() + 5.5, b.top() + 5.5), QPointF(b.right() - 4.5, b.bottom() - 4.5));
            p.drawLine(QPointF(b.right() - 4.5, b.top() + 5.5), QPointF(b.left() + 5.5, b.bottom() - 4.5));
        } else if (g == QLatin1String("max")) {
            p.drawRect(QRectF(b.left() + 5, b.top() + 5, side - 10, side - 10));
        } else {
            p.drawLine(QPointF(b.left() + 5, b.bottom() - 5), QPointF(b.left() + 11, b.bottom() - 5));
        }
        x -= side + 3;
    }

    // For the 277 by 555 main window this gives left 4, top 26, width 269 and height 525, so
    // right() is 272 and bottom() is 550. The callers place everything relative to this rectangle.
    // It is filled without a pen, so the fill covers exactly these pixels and the frame colour
    // stays visible around it.
    const QRect client(kEdge, kTitleHeight, size.width() - 2 * kEdge, size.height() - kTitleHeight - kEdge);
    p.setPen(Qt::NoPen);
    p.setBrush(kClient);
    p.drawRect(client);
    return client;
}

// Returns the bar so that the caller can go on at bar.bottom() + 1, the first row below it.
QRect menuBar(QPainter& p, const QRect& client, const QStringList& items) {
    const QRect bar(client.left(), client.top(), client.width(), 20);
    // The outline has the same colour as the lower end of the gradient, so the bar runs into what
    // follows without a visible line.
    panel(p, bar, QColor(0xF6, 0xF8, 0xFC), QColor(0xE1, 0xE8, 0xF2), QColor(0xE1, 0xE8, 0xF2));
    QFont f = font(11);
    // The metrics must come from the font the items are drawn with, or the steps would not match
    // the text. Each item's rectangle is 4 pixels wider than its text so that nothing is cut off,
    // and the step of 12 leaves 8 pixels before the next item.
    QFontMetrics fm(f);
    int x = bar.left() + 6;
    for (const QString& item : items) {
        text(p, QRect(x, bar.top(), fm.horizontalAdvance(item) + 4, bar.height()), item, f, kText);
        x += fm.horizontalAdvance(item) + 12;
    }
    return bar;
}

// The red frame that marks the advert, drawn just outside the given area.
void advertFrame(QPainter& p, const QRect& advert) {
    // The 4-pixel pen is centred on a rectangle 3 pixels outside the advert, so the red covers the
    // band from 1 to 5 pixels away: one pixel of background stays between them, and an advert
    // needs at least 5 free pixels on each side. The mitred joins keep the corners square.
    p.setPen(QPen(kAdvertFrame, 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(advert).adjusted(-3, -3, 3, 3));
}

// Contents of one advert for advert(). The callers fill it by position, and the first four fields
// are all strings, so a changed order would still compile and put the texts in the wrong places.
struct Advert {
    QString brand;
    QString headline;
    QString line;
    QString action;
    QColor from;
    QColor to;
};

// An invented advert: a coloured card with a brand, a headline, a line of text and an action button,
// laid out across a wide area or down a tall one.
void advert(QPainter& p, const QRect& r, const Advert& a) {
    // The clip set next replaces any earlier one instead of narrowing it; restore() at the end
    // brings the painter's former state back.
    p.save();
    p.setClipRect(r);
    // The colours run along the longer side: left to right in a broad area, top to bottom in a
    // tall or square one.
    QLinearGradient g(r.topLeft(), r.width() > r.height() ? r.topRight() : r.bottomLeft());
    g.setColorAt(0, a.from);
    g.setColorAt(1, a.to);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(r);
    // a few soft circles for decoration
    p.setBrush(QColor(255, 255, 255, 40));
    // The shorter side sets the size of the circles and of the small text. The circles reach
    // beyond the area on purpose of their placement near the corners, and the clip cuts them to
    // it: with d = 104 the upper one has a radius of about 57 but its centre is just 21 pixels
    // from the right edge.
    const int d = qMin(r.width(), r.height());
    p.drawEllipse(QPointF(r.right() - d * 0.2, r.top() + d * 0.15), d * 0.55, d * 0.55);
    p.drawEllipse(QPointF(r.left() + d * 0.1, r.bottom() - d * 0.05), d * 0.35, d * 0.35);

    // The shape picks one of three layouts. 249 by 104 is less than three times as wide as high
    // and under 150, so it is low; 672 by 80 and 352 by 46 are wide; 300 by 210 and 160 by 351
    // fall to the last branch, where tall tells them apart by larger gaps. An area that is both
    // low and tall gets the low layout, as that is tested first.
    const bool wide = r.width() > 3 * r.height();
    const bool tall = r.height() > r.width();
    const bool low = !wide && r.height() < 150;
    // qBound takes minimum, value, maximum. A short side of 104 gives 104 / 9 = 11 pixels, 46
    // gives 5 and is raised to 9, and 160 gives 17 and is cut to 12.
    const int small = qBound(9, d / 9, 12);
    if (low) {
        // brand and headline at the top, the line of text and the button along the bottom
        const int h = r.height();
        // The shares are multiplied before they are divided, since 30 / 100 alone would be 0 in
        // whole numbers. With h = 104 the brand takes rows 4 to 34 at 20 pixels and the headline
        // rows 35 to 67 at 14 pixels, just above the button at 71. The button's height is fixed,
        // so this gap shrinks in a lower area.
        text(p, QRect(r.left() + 10, r.top() + 4, r.width() - 20, h * 30 / 100), a.brand,
             font(qBound(14, h / 5, 22), true), Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
        text(p, QRect(r.left() + 10, r.top() + 4 + h * 30 / 100, r.width() - 20, h * 32 / 100), a.headline,
             font(qBound(12, h / 7, 17), true), QColor(0xFF, 0xF4, 0xB0), Qt::AlignLeft | Qt::AlignVCenter);
        const int bh = 24;
        const int bw = 86;
        const QRect b(r.right() - 10 - bw, r.bottom() - 8 - bh, bw, bh);
        // The line of text shares the button's row: it starts 10 pixels in and its width stops 6
        // pixels before the button. A longer line is cut there rather than wrapped.
        text(p, QRect(r.left() + 10, b.top(), b.left() - r.left() - 16, bh), a.line, font(small),
             QColor(255, 255, 255, 230), Qt::AlignLeft | Qt::AlignVCenter);
        p.setPen(QColor(0x9A, 0x5A, 0x00));
        p.setBrush(QColor(0xFF, 0xB8, 0x1C));
        p.drawRoundedRect(crisp(b), 4, 4);
        text(p, b, a.action, font(12, true), QColor(0x3A, 0x20, 0x00), Qt::AlignCenter);
    } else if (wide) {
        const int h = r.height();
        const int brandSize = qBound(12, h / 4, 20);
        const QRect left(r.left() + 12, r.top(), r.width() * 45 / 100, h);
        // The left part is split at half the height: the brand is aligned to the bottom of the
        // upper half and the line of text to the top of the lower half, so the two stay together
        // whatever the height.
        text(p, left.adjusted(0, 4, 0, -h / 2), a.brand, font(brandSize, true), Qt::white,
             Qt::AlignLeft | Qt::AlignBottom);
        text(p, left.adjusted(0, h / 2 + 2, 0, -2), a.line, font(small), QColor(255, 255, 255, 230),
             Qt::AlignLeft | Qt::AlignTop);
        const QRect middle(left.right() + 6, r.top(), r.width() * 33 / 100, h);
        text(p, middle, a.headline, font(qBound(11, h / 5, 17), true), QColor(0xFF, 0xF4, 0xB0),
             Qt::AlignCenter | Qt::TextWordWrap);
        // The button gets what the two text parts leave, up to 110 by 28. At 672 by 80 the
        // remainder is 112, so it is 110 wide. At 352 by 46 it is just 41 wide, which suits a
        // label as short as "Join"; a longer one would be cut off.
        const int bw = qMin(110, r.right() - middle.right() - 20);
        const int bh = qMin(28, h - 16);
        const QRect b(r.right() - 12 - bw, r.center().y() - bh / 2, bw, bh);
        p.setPen(QColor(0x9A, 0x5A, 0x00));
        p.setBrush(QColor(0xFF, 0xB8, 0x1C));
        p.drawRoundedRect(crisp(b), 4, 4);
        text(p, b, a.action, font(qBound(10, bh / 2, 13), true), QColor(0x3A, 0x20, 0x00), Qt::AlignCenter);
    } else {
        const int w = r.width();
        const int brandSize = qBound(13, w / (tall ? 8 : 12), 22);
        // From here y walks down through brand, headline and line of text, while the button hangs
        // from the bottom, so the texts must end above it. At 160 by 351 the offsets are 35, 95
        // and 213, the text ends at 273 and the button starts at 295. At 300 by 210 they are 10,
        // 44 and 98, the text ends at 158 and the button starts at 173.
        int y = r.top() + (tall ? r.height() / 10 : 10);
        text(p, QRect(r.left() + 6, y, w - 12, brandSize + 8), a.brand, font(brandSize, true), Qt::white,
             Qt::AlignCenter);
        y += brandSize + (tall ? 40 : 12);
        const int headSize = qBound(12, w / (tall ? 9 : 14), 18);
        // Room for the wrapped headline, in multiples of its letter size: a narrow column breaks
        // it into more lines, so it gets six sizes instead of three.
        const int headHeight = tall ? headSize * 6 : headSize * 3;
        text(p, QRect(r.left() + 8, y, w - 16, headHeight), a.headline, font(headSize, true),
             QColor(0xFF, 0xF4, 0xB0), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap);
        y += headHeight + (tall ? 16 : 0);
        text(p, QRect(r.left() + 8, y, w - 16, small * 5), a.line, font(small), QColor(255, 255, 255, 230),
             Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap);
        const int bw = qMin(120, w - 30);
        const int bh = 26;
        const QRect b(r.center().x() - bw / 2, r.bottom() - bh - (tall ? r.height() / 12 : 10), bw, bh);
        p.setPen(QColor(0x9A, 0x5A, 0x00));
        p.setBrush(QColor(0xFF, 0xB8, 0x1C));
        p.drawRoundedRect(crisp(b), 4, 4);
        text(p, b, a.action, font(12, true), QColor(0x3A, 0x20, 0x00), Qt::AlignCenter);
    }
    // the small mark that adverts carry in a corner
    text(p, r.adjusted(0, 1, -4, 0), QStringLiteral("Ad"), font(9), QColor(255, 255, 255, 190),
         Qt::AlignRight | Qt::AlignTop);
    // Lifts the clip to r. The callers draw advertFrame() next, which lies wholly outside r and
    // would not show otherwise.
    p.restore();
}

// The top of a private message window (header with the contact, tool bar) shared by two pictures;
// returns the y below it.
int conversationHeader(QPainter& p, const QRect& client, const QString& name, const QString& status) {
    const QRect bar = menuBar(p, client,
                              {QStringLiteral("Conversation"), QStringLiteral("Edit"), QStringLiteral("View"),
                               QStringLiteral("Contact"), QStringLiteral("Actions"), QStringLiteral("Help")});
    // The three strips are 20, 52 and 28 pixels high and follow each other without gaps, so the
    // returned y is 100 below the client's top: 126 for a client area that starts at 26.
    const QRect head(client.left(), bar.bottom() + 1, client.width(), 52);
    panel(p, head, Qt::white, QColor(0xDA, 0xE5, 0xF4), kBorder);
    avatar(p, QRect(head.left() + 8, head.top() + 6, 40, 40), QColor(0x7E, 0xA6, 0xD8));
    text(p, QRect(head.left() + 56, head.top() + 6, 300, 20), name, font(14, true), kText);
    dot(p, QPoint(head.left() + 61, head.top() + 36), kOnline);
    text(p, QRect(head.left() + 70, head.top() + 27, 300, 18), status, font(11, false, true), kGrey);

    const QRect tools(client.left(), head.bottom() + 1, client.width(), 28);
    panel(p, tools, QColor(0xF4, 0xF7, 0xFB), QColor(0xE0, 0xE8, 0xF3), QColor(0xC8, 0xD4, 0xE4));
    // Labels and colours belong together by index, and the loop runs over the labels. A new label
    // needs a new colour, or colours[i] would read past the array.
    const QStringList labels{QStringLiteral("Video Call"), QStringLiteral("Call"), QStringLiteral("Photos"),
                             QStringLiteral("Files"), QStringLiteral("Games")};
    const QColor colours[] = {QColor(0x2E, 0x8B, 0x57), QColor(0x1E, 0x6F, 0xC8), QColor(0xD0, 0x7A, 0x10),
                              QColor(0x7A, 0x4E, 0xC0), QColor(0xC0, 0x3A, 0x5A)};
    QFont f = font(11);
    QFontMetrics fm(f);
    int x = tools.left() + 8;
    for (int i = 0; i < labels.size(); ++i) {
        // Space for one tool: the 15-pixel symbol with its gap, the text, and 14 pixels before the
        // next one. The loop stops at the first tool that doesn't fit, so later ones are left out
        // even if they are shorter.
        const int need = 20 + fm.horizontalAdvance(labels[i]) + 14;
        if (x + need > tools.right() - 4)
            break;
        p.setPen(colours[i].darker(130));
        p.setBrush(colours[i]);
        p.drawRoundedRect(QRectF(x, tools.top() + 7, 15, 14), 3, 3);
        text(p, QRect(x + 20, tools.top(), fm.horizontalAdvance(labels[i]) + 4, tools.height()), labels[i], f,
             kText);
        x += need;
    }
    return tools.bottom() + 1;
}

// One line of a conversation. An empty who makes it a notice, such as someone joining, drawn in
// grey italics; colour is then not used.
struct Line {
    QString who;
    QString what;
    QColor colour;
};

void conversation(QPainter& p, const QRect& r, const QList<Line>& lines, int lineHeight = 18) {
    QFont name = font(11, true);
    QFont body = font(11);
    QFontMetrics fm(name);
    int y = r.top() + 6;
    for (const Line& l : lines) {
        // Lines run from the top and stop before one that would reach past the box, so the last
        // ones are lost when there are too many. In the 46-pixel box of the video call, lines of
        // 18 start at 6 and 24; a third at 42 would end at 60 and is not drawn.
        if (y + lineHeight > r.bottom())
            break;
        if (l.who.isEmpty()) {
            text(p, QRect(r.left() + 8, y, r.width() - 16, lineHeight), l.what, font(11, false, true), kGrey);
        } else {
            const QString who = l.who + QLatin1Char(':');
            // Measured in the bold font the name is drawn with; the normal one would give too
            // small a width, and the message would begin too close. The message gets the rest of
            // the row and is cut off, not wrapped.
            const int w = fm.horizontalAdvance(who) + 6;
            text(p, QRect(r.left() + 8, y, w, lineHeight), who, name, l.colour);
            text(p, QRect(r.left() + 8 + w, y, r.width() - 16 - w, lineHeight), l.what, body, kText);
        }
        y += lineHeight;
    }
}

// The formatting bar and the typing box with its Send button; returns the y below them.
int typingArea(QPainter& p, int left, int right, int top, int boxHeight, const QString& typed) {
    // right is the edge just past the last pixel, not a QRect::right(). Callers pass client.left()
    // + 8 and client.right() - 7, which makes the width client.width() - 16, the same as a box
    // with margins of 8.
    const QRect fmt(left, top, right - left, 24);
    panel(p, fmt, QColor(0xF4, 0xF7, 0xFB), QColor(0xE0, 0xE8, 0xF3), QColor(0xC8, 0xD4, 0xE4));
    int x = fmt.left() + 6;
    const QStringList tools{QStringLiteral("B"), QStringLiteral("I"), QStringLiteral("U")};
    for (const QString& t : tools) {
        // Each letter is shown in the style it stands for.
        QFont f = font(12, t == QLatin1String("B"), t == QLatin1String("I"));
        f.setUnderline(t == QLatin1String("U"));
        text(p, QRect(x, fmt.top(), 18, fmt.height()), t, f, kText, Qt::AlignCenter);
        x += 22;
    }
    p.setPen(kBorder);
    p.setBrush(QColor(0xD0, 0x20, 0x20));
    p.drawRect(crisp(QRect(x + 4, fmt.top() + 6, 12, 12)));
    text(p, QRect(x + 22, fmt.top(), 60, fmt.height()), QStringLiteral("Colour"), font(11), kText);
    smiley(p, QPointF(x + 94, fmt.center().y() + 0.5), 7);

    const int sendWidth = 76;
    // The box starts 4 pixels below the bar and leaves 82 for the gap of 6 and the button, which
    // begins at box.right() + 7 and so ends exactly at right. In all the area takes 24 + 4 +
    // boxHeight rows: from top 368 with a box of 48 it returns 444.
    const QRect box(left, fmt.bottom() + 5, right - left - sendWidth - 6, boxHeight);
    whiteBox(p, box);
    text(p, box.adjusted(6, 4, -6, -4), typed, font(11), kText, Qt::AlignLeft | Qt::AlignTop);
    button(p, QRect(box.right() + 7, box.top(), sendWidth, boxHeight), QStringLiteral("Send"), true);
    return box.bottom() + 1;
}

// ---------------------------------------------------------------------------------------------------
// The six pictures

QImage mainWindow() {
    const QSize size(277, 555);
    // The format has no alpha channel, which suits JPEG, as that can't store transparency. A new
    // QImage holds undefined pixels, so the fill is needed; its white is what shows at the
    // window's rounded corners.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRect client = window(p, size, QStringLiteral("Messenger"));
    const QRect bar = menuBar(p, client,
                              {QStringLiteral("Messenger"), QStringLiteral("Actions"),
                               QStringLiteral("Contacts"), QStringLiteral("Help")});

    // own picture, name and status message
    const QRect me(client.left(), bar.bottom() + 1, client.width(), 58);
    panel(p, me, Qt::white, QColor(0xDA, 0xE5, 0xF4), kBorder);
    avatar(p, QRect(me.left() + 8, me.top() + 7, 44, 44), QColor(0xE3, 0x8E, 0x4C));
    text(p, QRect(me.left() + 60, me.top() + 6, 200, 18), QStringLiteral("Buddy 1"), font(13, true), kText);
    dot(p, QPoint(me.left() + 65, me.top() + 31), kOnline);
    text(p, QRect(me.left() + 74, me.top() + 23, 180, 16), QStringLiteral("Available"), font(11), kText);
    text(p, QRect(me.left() + 60, me.top() + 39, 200, 16), QStringLiteral("What's on your mind?"),
         font(10, false, true), kGrey);

    // tool buttons
    const QRect tools(client.left(), me.bottom() + 1, client.width(), 30);
    panel(p, tools, QColor(0xF4, 0xF7, 0xFB), QColor(0xE0, 0xE8, 0xF3), QColor(0xC8, 0xD4, 0xE4));
    const QColor toolColours[] = {QColor(0x1E, 0x6F, 0xC8), QColor(0xD0, 0x7A, 0x10),
                                  QColor(0x2E, 0x8B, 0x57), QColor(0x7A, 0x4E, 0xC0),
                                  QColor(0xC0, 0x3A, 0x5A)};
    // The count matches toolColours and must change with it.
    for (int i = 0; i < 5; ++i) {
        const QRectF b(tools.left() + 10 + i * 30, tools.top() + 5, 20, 20);
        p.setPen(toolColours[i].darker(130));
        p.setBrush(toolColours[i]);
        p.drawRoundedRect(b, 4, 4);
        p.setPen(QPen(Qt::white, 1.5));
        // A short white bar stands in for the symbol on each button.
        p.drawLine(b.topLeft() + QPointF(5, 10), b.topLeft() + QPointF(15, 10));
    }

    const QRect search(client.left() + 6, tools.bottom() + 6, client.width() - 12, 22);
    edit(p, search, QStringLiteral("Find a contact..."));

    // tabs
    const QRect tabs(client.left(), search.bottom() + 6, client.width(), 22);
    // Both tabs are half - 4 wide: with a width of 269, half is 134, the first covers offsets 4 to
    // 133 and the second starts at 134, so they touch. The one in the background starts 2 pixels
    // lower and is 2 shorter, so both end on the same row, right above the list.
    const int half = tabs.width() / 2;
    panel(p, QRect(tabs.left() + 4, tabs.top(), half - 4, tabs.height()), Qt::white, QColor(0xEE, 0xF3, 0xFA),
          kBorder);
    text(p, QRect(tabs.left() + 4, tabs.top(), half - 4, tabs.height()), QStringLiteral("Contacts"),
         font(11, true), kText, Qt::AlignCenter);
    panel(p, QRect(tabs.left() + half, tabs.top() + 2, half - 4, tabs.height() - 2), QColor(0xE6, 0xEC, 0xF4),
          QColor(0xD4, 0xDE, 0xEB), kBorder);
    text(p, QRect(tabs.left() + half, tabs.top() + 2, half - 4, tabs.height() - 2), QStringLiteral("Updates"),
         font(11), kGrey, Qt::AlignCenter);

    // the buddy list
    const QRect list(client.left() + 4, tabs.bottom() + 1, client.width() - 8, 214);
    whiteBox(p, list);
    // For a group heading, name alone is used; note and state stay at their defaults.
    struct Row {
        QString name;
        QString note;
        QColor state;
        bool group;
    };
    // The numbers in the headings are plain text and have to be kept in step by hand: of the six
    // friends four are not offline, and of the two in Family one is.
    const QList<Row> rows{
        {QStringLiteral("Friends (4/6)"), {}, {}, true},
        {QStringLiteral("Buddy 2"), {}, kOnline, false},
        {QStringLiteral("Buddy 3"), QStringLiteral("At work"), kOnline, false},
        {QStringLiteral("Buddy 4"), QStringLiteral("Be right back"), kIdle, false},
        {QStringLiteral("Buddy 5"), {}, kOnline, false},
        {QStringLiteral("Buddy 6"), {}, kOffline, false},
        {QStringLiteral("Buddy 7"), {}, kOffline, false},
        {QStringLiteral("Family (1/2)"), {}, {}, true},
        {QStringLiteral("Buddy 8"), QStringLiteral("Listening to music"), kOnline, false},
        {QStringLiteral("Buddy 9"), {}, kOffline, false},
    };
    int y = list.top() + 2;
    for (const Row& r : rows) {
        const QRect row(list.left() + 1, y, list.width() - 2, 21);
        if (r.group) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xEE, 0xF3, 0xFA));
            p.drawRect(row);
            QPainterPath arrow;
            arrow.moveTo(row.left() + 6, row.top() + 8);
            arrow.lineTo(row.left() + 14, row.top() + 8);
            arrow.lineTo(row.left() + 10, row.top() + 14);
            arrow.closeSubpath();
            p.setBrush(kGrey);
            p.drawPath(arrow);
            text(p, row.adjusted(20, 0, 0, 0), r.name, font(11, true), QColor(0x1B, 0x4F, 0x9A));
        } else {
            // The selected contact is found by its name, so renaming it here without changing the
            // comparison drops the highlight. The highlight is painted first, since the light and
            // the text lie on top of it.
            if (r.name == QLatin1String("Buddy 3")) {
                p.setPen(Qt::NoPen);
                p.setBrush(kSelect);
                p.drawRect(row);
            }
            dot(p, QPoint(row.left() + 24, row.center().y() + 1), r.state);
            QFont f = font(11, r.state != kOffline);
            const QColor c = r.state == kOffline ? kGrey : kText;
            text(p, row.adjusted(34, 0, 0, 0), r.name, f, c);
            if (!r.note.isEmpty()) {
                // The note starts after the name: 34 pixels of indent, the measured width and a
                // gap of 6. The width must come from f, as the name is bold or not depending on
                // the state.
                const int w = QFontMetrics(f).horizontalAdvance(r.name) + 40;
                text(p, row.adjusted(w, 0, -4, 0), QStringLiteral("- ") + r.note, font(10, false, true),
                     kGrey);
            }
        }
        y += 21;
    }

    // the advert below the list, framed in red
    const QRect ad(client.left() + 10, list.bottom() + 14, client.width() - 20, 104);
    advert(p, ad,
           {QStringLiteral("SkyHop"), QStringLiteral("Cheap weekend flights"),
            QStringLiteral("Book by Friday"), QStringLiteral("Book Now"), QColor(0x12, 0x8C, 0xD8),
            QColor(0x0A, 0x3E, 0x8C)});
    advertFrame(p, ad);

    // status bar
    const QRect status(client.left(), client.bottom() - 19, client.width(), 20);
    panel(p, status, QColor(0xEA, 0xEF, 0xF6), QColor(0xD6, 0xDF, 0xEB), kBorder);
    dot(p, QPoint(status.left() + 12, status.center().y() + 1), kOnline);
    text(p, status.adjusted(22, 0, 0, 0), QStringLiteral("Signed in"), font(10), kText);
    return image;
}

QImage joinRoom() {
    const QSize size(704, 409);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // As a dialog, the window gets just the close button.
    const QRect client = window(p, size, QStringLiteral("Join a Room"), true);

    // the banner on the left, framed in red
    const QRect banner(client.left() + 12, client.top() + 14, 160, client.height() - 28);
    advert(p, banner,
           {QStringLiteral("PixelPlay"), QStringLiteral("Hundreds of free games, no download"),
            QStringLiteral("Puzzles, cards and racing, right in your browser."), QStringLiteral("Play Free"),
            QColor(0x8E, 0x2D, 0xB8), QColor(0x3A, 0x12, 0x6E)});
    advertFrame(p, banner);

    const int left = banner.right() + 20;
    text(p, QRect(left, client.top() + 10, 480, 20),
         QStringLiteral("Choose a category, then a room to join:"), font(12, true), kText);

    // categories
    const QRect cats(left, client.top() + 36, 200, client.height() - 84);
    whiteBox(p, cats);
    panel(p, QRect(cats.left(), cats.top(), cats.width(), 20), QColor(0xF4, 0xF7, 0xFB),
          QColor(0xDD, 0xE6, 0xF2), kBorder);
    text(p, QRect(cats.left() + 6, cats.top(), cats.width(), 20), QStringLiteral("Categories"),
         font(11, true), kText);
    const QStringList categories{QStringLiteral("Arts and Crafts"), QStringLiteral("Books and Writing"),
                                 QStringLiteral("Computers"),       QStringLiteral("Cooking"),
                                 QStringLiteral("Family and Home"), QStringLiteral("Games"),
                                 QStringLiteral("Hobbies"),         QStringLiteral("Languages"),
                                 QStringLiteral("Music"),           QStringLiteral("Pets"),
                                 QStringLiteral("Regional"),        QStringLiteral("Science"),
                                 QStringLiteral("Sports"),          QStringLiteral("Travel")};
    int y = cats.top() + 22;
    for (const QString& c : categories) {
        const QRect row(cats.left() + 1, y, cats.width() - 2, 20);
        // A row that would touch the box's lower outline ends the list. The box ends at 356 and
        // the first row at 103, so the thirteenth ends at 343 and is drawn, while the fourteenth,
        // Travel, would end at 363 and is left out.
        if (row.bottom() > cats.bottom() - 1)
            break;
        const bool chosen = c == QLatin1String("Games");
        if (chosen) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x31, 0x6A, 0xC5));
            p.drawRect(row);
        }
        text(p, row.adjusted(8, 0, 0, 0), QStringLiteral("+  ") + c, font(11), chosen ? Qt::white : kText);
        y += 20;
    }

    // rooms of the chosen category
    const QRect rooms(cats.right() + 10, cats.top(), client.right() - 12 - cats.right() - 10, cats.height());
    whiteBox(p, rooms);
    const QRect header(rooms.left(), rooms.top(), rooms.width(), 20);
    panel(p, header, QColor(0xF4, 0xF7, 0xFB), QColor(0xDD, 0xE6, 0xF2), kBorder);
    text(p, header.adjusted(6, 0, 0, 0), QStringLiteral("Room"), font(11, true), kText);
    text(p, header.adjusted(0, 0, -10, 0), QStringLiteral("People"), font(11, true), kText,
         Qt::AlignRight | Qt::AlignVCenter);
    y = header.bottom() + 2;
    const int counts[] = {24, 17, 31, 9, 12, 28, 5, 19, 22, 14, 7, 11, 26};
    // The limit is the length of counts. All thirteen rows fit: the last ends at 342, above the
    // box's end at 356.
    for (int i = 0; i < 13; ++i) {
        const QRect row(rooms.left() + 1, y, rooms.width() - 2, 20);
        if (row.bottom() > rooms.bottom() - 1)
            break;
        if (i == 2) {
            p.setPen(Qt::NoPen);
            p.setBrush(kSelect);
            p.drawRect(row);
        }
        // Four rooms share each first number: i = 2 gives 1:3, i = 4 gives 2:1 and i = 12 gives
        // 4:1. The highlighted row is i = 2, the room that chatRoom() shows, so the two must be
        // changed together.
        const QString name = QStringLiteral("Games Lounge %1:%2").arg(i / 4 + 1).arg(i % 4 + 1);
        smiley(p, QPointF(row.left() + 12, row.center().y() + 0.5), 5.5);
        text(p, row.adjusted(24, 0, 0, 0), name, font(11), kText);
        text(p, row.adjusted(0, 0, -12, 0), QString::number(counts[i]), font(11), kText,
             Qt::AlignRight | Qt::AlignVCenter);
        y += 20;
    }

    // buttons
    const int by = cats.bottom() + 10;
    button(p, QRect(left, by, 120, 26), QStringLiteral("Create Room"));
    // Placed from the right: a margin of 12, Cancel with 90, a gap of 8, then this button with
    // 100. A new width for Cancel has to be put into both lines.
    button(p, QRect(client.right() - 12 - 90 - 8 - 100, by, 100, 26), QStringLiteral("Join Room"), true);
    button(p, QRect(client.right() - 12 - 90, by, 90, 26), QStringLiteral("Cancel"));
    return image;
}

QImage chatRoom() {
    const QSize size(704, 549);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRect client = window(p, size, QStringLiteral("Games Lounge 1:3 -- Chat"));
    const QRect bar = menuBar(p, client,
                              {QStringLiteral("Chat"), QStringLiteral("Edit"), QStringLiteral("View"),
                               QStringLiteral("Contact"), QStringLiteral("Actions"), QStringLiteral("Help")});

    const QRect topic(client.left(), bar.bottom() + 1, client.width(), 26);
    panel(p, topic, Qt::white, QColor(0xDA, 0xE5, 0xF4), kBorder);
    text(p, topic.adjusted(10, 0, 0, 0), QStringLiteral("Room topic:"), font(11, true), kText);
    text(p, topic.adjusted(90, 0, 0, 0),
         QStringLiteral("Welcome to Games Lounge 1:3 - be kind and have fun!"), font(11, false, true),
         QColor(0x1B, 0x4F, 0x9A));

    const int listWidth = 170;
    // The 24 are three margins of 8: before the conversation, between it and the list of people,
    // and after that list.
    const QRect talk(client.left() + 8, topic.bottom() + 8, client.width() - listWidth - 24, 282);
    whiteBox(p, talk);
    // Colours of the speakers. They are set line by line below, so a speaker's colour has to be
    // repeated by hand to stay the same through the conversation.
    const QColor blue(0x1E, 0x5A, 0xB8), green(0x2A, 0x80, 0x30), purple(0x80, 0x30, 0x90),
        brown(0xA0, 0x50, 0x10);
    conversation(
        p, talk,
        {{{}, QStringLiteral("Buddy 1 has joined the room."), {}},
         {QStringLiteral("Buddy 4"), QStringLiteral("hi everyone"), blue},
         {QStringLiteral("Buddy 7"), QStringLiteral("hey Buddy 1, welcome"), green},
         {QStringLiteral("Buddy 1"), QStringLiteral("thanks! anyone up for a round of cards?"), purple},
         {QStringLiteral("Buddy 5"), QStringLiteral("me, give me five minutes"), brown},
         {QStringLiteral("Buddy 4"), QStringLiteral("count me in too"), blue},
         {{}, QStringLiteral("Buddy 9 has joined the room."), {}},
         {QStringLiteral("Buddy 9"), QStringLiteral("what are we playing?"), green},
         {QStringLiteral("Buddy 7"), QStringLiteral("hearts, same table as yesterday"), green},
         {QStringLiteral("Buddy 1"), QStringLiteral("great, see you there :)"), purple},
         {{}, QStringLiteral("Buddy 6 has left the room."), {}},
         {QStringLiteral("Buddy 5"), QStringLiteral("ok ready"), brown}},
        20);

    const QRect people(talk.right() + 8, talk.top(), listWidth, talk.height());
    whiteBox(p, people);
    panel(p, QRect(people.left(), people.top(), people.width(), 22), QColor(0xF4, 0xF7, 0xFB),
          QColor(0xDD, 0xE6, 0xF2), kBorder);
    text(p, QRect(people.left() + 8, people.top(), people.width(), 22), QStringLiteral("In this room (9)"),
         font(11, true), kText);
    int y = people.top() + 25;
    for (int i = 1; i <= 9; ++i) {
        // Buddy 6 has left the room in the conversation, so he isn't listed. The eight others and
        // Buddy 10, added after the loop, make up the nine given in the heading.
        if (i == 6)
            continue;
        smiley(p, QPointF(people.left() + 14, y + 10.5), 6);
        // Buddy 1 is the user whose windows these are, so the name is bold.
        text(p, QRect(people.left() + 28, y, people.width() - 32, 21), QStringLiteral("Buddy %1").arg(i),
             font(11, i == 1), kText);
        y += 22;
    }
    smiley(p, QPointF(people.left() + 14, y + 10.5), 6);
    text(p, QRect(people.left() + 28, y, people.width() - 32, 21), QStringLiteral("Buddy 10"), font(11),
         kText);

    const int below = typingArea(p, client.left() + 8, client.right() - 7, talk.bottom() + 8, 48,
                                 QStringLiteral("I'll join the next game"));

    // the advert at the bottom, framed in red
    const QRect ad(client.left() + 12, below + 12, client.width() - 24, client.bottom() - below - 20);
    advert(p, ad,
           {QStringLiteral("Cloudberry Mobile"), QStringLiteral("A free phone with every plan"),
            QStringLiteral("Unlimited texts on every plan."), QStringLiteral("Shop Today"),
            QColor(0xD0, 0x2F, 0x6A), QColor(0x6E, 0x14, 0x50)});
    advertFrame(p, ad);
    return image;
}

QImage webcam() {
    const QSize size(380, 416);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRect client = window(p, size, QStringLiteral("Buddy 2's webcam"));
    const QRect bar =
        menuBar(p, client, {QStringLiteral("File"), QStringLiteral("View"), QStringLiteral("Help")});

    // the picture from the camera: a person in a room
    const QRect video(client.left() + (client.width() - 320) / 2, bar.bottom() + 8, 320, 240);
    QLinearGradient wall(video.topLeft(), video.bottomLeft());
    wall.setColorAt(0, QColor(0x6C, 0x74, 0x80));
    wall.setColorAt(1, QColor(0x32, 0x36, 0x3E));
    p.setPen(QColor(0x20, 0x20, 0x20));
    p.setBrush(wall);
    p.drawRect(crisp(video));
    p.save();
    // Keeps the figures inside the outline. The shoulders need it: their ellipse reaches 350 below
    // the top of a picture that is 240 high.
    p.setClipRect(video.adjusted(1, 1, -1, -1));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9A, 0x86, 0x6C));
    p.drawRect(QRect(video.left() + 30, video.top() + 30, 60, 80)); // a picture on the wall
    p.setBrush(QColor(0x5E, 0x8A, 0xB0));
    p.drawRect(QRect(video.left() + 36, video.top() + 36, 48, 68));
    p.setBrush(QColor(0xC8, 0x9A, 0x78));
    p.drawEllipse(QRectF(video.center().x() - 38, video.top() + 50, 76, 92)); // head
    p.setBrush(QColor(0x2E, 0x5C, 0x9A));
    p.drawEllipse(QRectF(video.center().x() - 110, video.top() + 150, 220, 200)); // shoulders
    p.setBrush(QColor(0x4A, 0x34, 0x24));
    // From 0 to 180 degrees is the upper half of the ellipse, closed by a straight line. It must
    // be drawn after the head, since it covers the head's upper edge.
    p.drawChord(QRectF(video.center().x() - 40, video.top() + 44, 80, 60), 0, 180 * 16); // hair
    p.restore();
    text(p, video.adjusted(0, 0, -8, -6), QStringLiteral("15 fps"), font(10), Qt::white,
         Qt::AlignRight | Qt::AlignBottom);

    const QRect info(client.left() + 8, video.bottom() + 6, client.width() - 16, 20);
    dot(p, QPoint(info.left() + 6, info.center().y() + 1), kOnline);
    text(p, info.adjusted(16, 0, 0, 0), QStringLiteral("Buddy 2 is sharing a webcam"), font(11), kText);
    // Shares the row with the text before it; the two stay apart by being aligned to opposite
    // sides.
    text(p, info, QStringLiteral("Viewers: 1"), font(11), kGrey, Qt::AlignRight | Qt::AlignVCenter);

    const int by = info.bottom() + 4;
    button(p, QRect(client.left() + 8, by, 110, 24), QStringLiteral("Send Message"));
    button(p, QRect(client.left() + 124, by, 80, 24), QStringLiteral("Snapshot"));
    button(p, QRect(client.right() - 8 - 70, by, 70, 24), QStringLiteral("Close"));

    // the advert at the bottom, framed in red
    const int top = by + 24 + 12;
    const QRect ad(client.left() + 10, top, client.width() - 20, client.bottom() - top - 8);
    advert(p, ad,
           {QStringLiteral("FriendSpark"), QStringLiteral("Meet people near you"),
            QStringLiteral("Free to join, fun to use."), QStringLiteral("Join"), QColor(0x17, 0xA5, 0x8C),
            QColor(0x0B, 0x55, 0x6E)});
    advertFrame(p, ad);
    return image;
}

QImage videoCall() {
    const QSize size(480, 552);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRect client = window(p, size, QStringLiteral("Buddy 2 - Conversation"));
    const int top = conversationHeader(p, client, QStringLiteral("Buddy 2"), QStringLiteral("Available"));

    // the video call panel, with the advert in its middle
    const QRect call(client.left() + 8, top + 8, client.width() - 16, 300);
    QLinearGradient dark(call.topLeft(), call.bottomLeft());
    dark.setColorAt(0, QColor(0x2A, 0x30, 0x3A));
    dark.setColorAt(1, QColor(0x10, 0x12, 0x18));
    p.setPen(QColor(0x10, 0x10, 0x10));
    p.setBrush(dark);
    p.drawRect(crisp(call));
    text(p, QRect(call.left(), call.top() + 8, call.width(), 20), QStringLiteral("Calling Buddy 2 ..."),
         font(12, true), Qt::white, Qt::AlignCenter);
    // At 300 by 210 the advert is neither wide, low nor tall, so it gets the last layout of
    // advert() with the smaller gaps. It ends 50 rows above the panel's lower edge, which leaves
    // room for its frame and the End Call button.
    const QRect ad(call.center().x() - 150, call.top() + 40, 300, 210);
    advert(p, ad,
           {QStringLiteral("Orbit Cam"), QStringLiteral("Crisp video calls start with a better webcam"),
            QStringLiteral("Auto focus, built-in microphone."), QStringLiteral("Learn More"),
            QColor(0xF2, 0x7A, 0x1A), QColor(0xA8, 0x2A, 0x10)});
    advertFrame(p, ad);
    const QRect end(call.center().x() - 50, call.bottom() - 34, 100, 24);
    p.setPen(QColor(0x80, 0x10, 0x10));
    p.setBrush(QColor(0xD0, 0x30, 0x30));
    p.drawRoundedRect(crisp(end), 4, 4);
    text(p, end, QStringLiteral("End Call"), font(11, true), Qt::white, Qt::AlignCenter);
    // own camera picture in a corner
    const QRect own(call.right() - 70, call.bottom() - 58, 62, 50);
    avatar(p, own, QColor(0x55, 0x60, 0x70));

    const QRect talk(client.left() + 8, call.bottom() + 6, client.width() - 16, 46);
    whiteBox(p, talk);
    conversation(
        p, talk,
        {{QStringLiteral("Buddy 1"), QStringLiteral("can you see me now?"), QColor(0x80, 0x30, 0x90)},
         {{}, QStringLiteral("Video call started."), {}}});
    // The box takes what is left below the conversation. The 42 are the gap of 6, the bar of 24,
    // the 4 between bar and box, and 8 at the bottom, so 547 - 484 - 42 gives a box of 21.
    typingArea(p, client.left() + 8, client.right() - 7, talk.bottom() + 6,
               client.bottom() - talk.bottom() - 42, QString());
    return image;
}

QImage statusBar() {
    const QSize size(521, 457);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRect client = window(p, size, QStringLiteral("Buddy 3 - Conversation"));
    const int top = conversationHeader(p, client, QStringLiteral("Buddy 3"), QStringLiteral("At lunch"));

    const QRect talk(client.left() + 8, top + 8, client.width() - 16, 172);
    whiteBox(p, talk);
    const QColor mine(0x80, 0x30, 0x90), theirs(0x1E, 0x5A, 0xB8);
    conversation(
        p, talk,
        {{QStringLiteral("Buddy 3"), QStringLiteral("hi! are you coming on Saturday?"), theirs},
         {QStringLiteral("Buddy 1"), QStringLiteral("yes, I'll bring the photos from the trip"), mine},
         {QStringLiteral("Buddy 3"), QStringLiteral("great, can't wait to see them"), theirs},
         {QStringLiteral("Buddy 1"), QStringLiteral("what time should I be there?"), mine},
         {QStringLiteral("Buddy 3"), QStringLiteral("around three, we eat at six"), theirs},
         {QStringLiteral("Buddy 1"), QStringLiteral("ok, see you then"), mine}},
        20);

    // status bar at the bottom; the advert takes most of it, framed in red
    const QRect status(client.left(), client.bottom() - 33, client.width(), 34);
    // The subtractions are the gap above the bar, the bar, the offset of the box below it, and the
    // space before the status bar: 419 - 305 - 45 gives a box of 69.
    const int below = typingArea(p, client.left() + 8, client.right() - 7, talk.bottom() + 6,
                                 status.top() - talk.bottom() - 6 - 24 - 5 - 10, QStringLiteral("bye!"));
    Q_UNUSED(below);
    panel(p, status, QColor(0xEA, 0xEF, 0xF6), QColor(0xD6, 0xDF, 0xEB), kBorder);
    // 70 percent of 513 is 359 pixels. The 7 rows above and 6 below hold the frame, which needs 5
    // on each side. The strip is drawn here rather than by advert(), whose wide layout would leave
    // a button 5 pixels high in these 21 rows.
    const QRect ad(status.left() + 8, status.top() + 7, status.width() * 70 / 100, status.height() - 13);
    QLinearGradient strip(ad.topLeft(), ad.topRight());
    strip.setColorAt(0, QColor(0xFF, 0xF6, 0xC8));
    strip.setColorAt(1, QColor(0xFF, 0xE0, 0x8A));
    p.setPen(Qt::NoPen);
    p.setBrush(strip);
    p.drawRect(ad);
    p.setPen(QColor(0xA0, 0x60, 0x00));
    p.setBrush(QColor(0xFF, 0x9A, 0x00));
    p.drawEllipse(QRectF(ad.left() + 5, ad.center().y() - 6.5, 13, 13));
    // The mark gets the same left edge and width as the circle, so centring puts it in the middle
    // of it.
    text(p, QRect(ad.left() + 5, ad.top(), 13, ad.height()), QStringLiteral("!"), font(10, true), Qt::white,
         Qt::AlignCenter);
    text(p, ad.adjusted(24, 0, 0, 0), QStringLiteral("Win a family holiday by the sea - enter now!"),
         font(11, true), QColor(0x1B, 0x4F, 0x9A));
    advertFrame(p, ad);
    // Aligned to the right of the whole bar, so it lands in the part the advert leaves free; a
    // much longer text would run back over the advert.
    text(p, status.adjusted(0, 0, -10, 0), QStringLiteral("Buddy 3 is typing"), font(10, false, true), kGrey,
         Qt::AlignRight | Qt::AlignVCenter);
    return image;
}

} // namespace

int main(int argc, char** argv) {
    // Must exist before the first picture is drawn, as fonts and text need it. It also takes Qt's
    // own options, such as -platform, out of argc and argv, so the check below counts just what
    // remains.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: quellix-previews <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // All six pictures are drawn while this array is filled, before the first file is written. The
    // file names are paired with the pictures here and nowhere else.
    const struct {
        const char* name;
        QImage image;
    } pictures[] = {
        {"main.jpg", mainWindow()}, {"change.jpg", joinRoom()}, {"chat.jpg", chatRoom()},
        {"webcam.jpg", webcam()},   {"vidad.jpg", videoCall()}, {"IMStatus.jpg", statusBar()},
    };
    int failures = 0;
    for (const auto& picture : pictures) {
        QImageWriter writer(out.filePath(QString::fromLatin1(picture.name)), "jpg");
        writer.setQuality(85);
        // Asks the JPEG writer to spend more time for a smaller file; the picture itself stays the
        // same.
        writer.setOptimizedWrite(true);
        // A failed file is reported and counted, and the others are still written. The output
        // folder is not created here, so a missing one makes the writes fail.
        if (!writer.write(picture.image)) {
            std::fprintf(stderr, "%s: %s\n", picture.name, qPrintable(writer.errorString()));
            ++failures;
        }
    }
    // Exit codes: 0 when all pictures were written, 1 when at least one failed, 2 for a wrong
    // number of arguments.
    return failures == 0 ? 0 : 1;
}
