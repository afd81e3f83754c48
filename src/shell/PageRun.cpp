#include "shell/PageRun.h"

#include "widgets/MessageBox.h"
#include "widgets/SentenceText.h"

namespace shell {

using namespace engine;
using namespace skins;
using namespace workflows;
using namespace widgets;

PageRun::PageRun(WindowState& state, QWidget* page, std::string_view name, const QTreeWidget* list)
    : m_state(state), m_page(page), m_session(state.system), m_log(state.system, name, list),
      m_change(state.system, ChangeRun::Mode::Commit), m_busy(state) {}

bool PageRun::refused(const platform::Refusal& refusal) {
    if (refusal.empty())
        return false;
    m_log.refused(QString::fromStdString(refusal.english()));
    MessageBox::plain(m_page, shownText(refusal.sentence()));
    return true;
}

void PageRun::commit() {
    m_change.commit(m_log.linesTo(m_state.statusWindow()));
}

} // namespace shell
