/*
 * Carries one apply run from its log entry to the commit. Members are built in declaration order
 * and destroyed in reverse, so the busy state ends before the change, the log and the session are
 * released.
 */
#include "shell/PageRun.h"

#include "widgets/MessageBox.h"

PageRun::PageRun(WindowState& state, QWidget* page, std::string_view name, const QTreeWidget* list)
    : m_state(state), m_page(page), m_session(state.system), m_log(state.system, name, list),
      m_change(state.system, ChangeRun::Mode::Commit), m_busy(state) {}

bool PageRun::refused(const std::string& refusal) {
    if (refusal.empty())
        return false;
    m_log.refused(QString::fromStdString(refusal));
    MessageBox::plain(m_page, QString::fromStdString(refusal));
    return true;
}

void PageRun::commit() {
    m_change.commit(m_log.linesTo(m_state.statusWindow()));
}
