#pragma once

#include "platform/Sentence.h"

#include <QString>

namespace widgets {

// A sentence as the window shows it: translated by its identity into the program's language, then
// filled with its values. A verbatim sentence shows as it stands.
QString shownText(const platform::Sentence& sentence);

} // namespace widgets
