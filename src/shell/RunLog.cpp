#include "shell/RunLog.h"

#include "adverts/StatusWindow.h"
#include "shell/OptionLists.h"
#include "widgets/SentenceText.h"

#include <QTreeWidgetItem>

namespace shell {

using namespace engine;
using namespace workflows;
using namespace widgets;
using namespace adverts;

RunLog::RunLog(platform::Platform& system, std::string_view page, const QTreeWidget* list) : m_log(system) {
    std::string ticked;
    for (int i = 0; i < itemCount(list); ++i)
        if (isChecked(list, i))
            ticked += (ticked.empty() ? "" : ", ") + listItem(list, i)->text(0).toStdString();
    m_log.write("window: " + std::string(page) + ", Apply Options: " + ticked);
}

AddLine RunLog::linesTo(StatusWindow& status) {
    return [this, &status](const platform::Sentence& text) {
        line(text.english());
        status.addLine(shownText(text));
    };
}

} // namespace shell
