#pragma once

#include <QStringList>

class QWidget;

// The texts a window does not show whole as it is laid out now, one line each naming the text and the
// room it lacks: a label or button wider than its place, a wrapped or rich label taller than its
// place, a tab cut or scrolled out of its bar, a list item wider than its cell. Hidden controls (another
// page) are not looked at.
QStringList clippedTexts(QWidget* window);

// Every caption the window shows now, in the order of its controls: labels, buttons, tabs, group titles,
// list headers and items, accelerators taken out.
QStringList shownCaptions(QWidget* window);
